/*
 * Records each mail, checks that it can be composed, picks its scripted outcome and posts the
 * callback to the game's queue.
 */
#include "platform/ScriptedMailSender.h"

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "platform/MailFormat.h"

namespace platform {

void ScriptedMailSender::send(const MailMessage& message, const MailLogin& login, Done done) {
    sent_.push_back({message, login.user});
    MailOutcome outcome{true, {}};
    std::string error;
    if (!composeMail(message, mailDate(0), "scripted@localhost", error)) {
        outcome = {false, error};
    } else if (!answers.empty()) {
        // A mail refused above uses up no answer. Two answers serve three accepted mails as 0, 1,
        // 1.
        outcome = answers[std::min(next_++, answers.size() - 1)];
    }
    engine::MainThreadQueue::game().post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

} // namespace platform
