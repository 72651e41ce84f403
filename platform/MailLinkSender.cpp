/*
 * Turns a mail into a mailto link and opens it, once composeMail has accepted the message. The
 * result is posted to the game thread's queue on success and failure alike, so the caller's
 * callback does not run inside send.
 */
#include "platform/MailLinkSender.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/AddressOpener.h"
#include "platform/MailFormat.h"

namespace platform {

namespace {

std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Unsigned, so that bytes above 0x7F give hex digit indexes from 0 to 15: 0xC3 becomes
        // "%C3".
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (c == '\n') {
            out += "%0D%0A";
        } else if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15u];
        }
    }
    return out;
}

} // namespace

std::string mailLink(const MailMessage& m) {
    return "mailto:" + m.to + "?subject=" + percentEncoded(m.subject) + "&body=" + percentEncoded(m.body);
}

void MailLinkSender::send(const MailMessage& message, const MailLogin&, Done done) {
    std::string error;
    MailOutcome outcome{true, {}};
    // Called for its checks alone: the composed text is dropped, so a fixed date and message id
    // will do.
    if (composeMail(message, mailDate(0), "link@localhost", error)) {
        opener_->open(mailLink(message));
    } else {
        outcome = {false, error};
    }
    // The callback and the outcome move into the task, as send's locals are gone by the time it
    // runs.
    engine::MainThreadQueue::game().post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

} // namespace platform
