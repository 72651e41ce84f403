#pragma once

#include <cstddef>
#include <vector>

#include "platform/MailSender.h"

namespace platform {

/// Mail for tests and headless runs: nothing leaves the machine. Each send is kept and answered
/// on the next frame with the next of `answers` (the last repeats; sent when there are none),
/// through the main-thread queue as a real sender's worker would. A message that composeMail
/// refuses fails as it would on the desktop.
class ScriptedMailSender final : public MailSender {
public:
    struct Sent {
        MailMessage message;
        std::string user; ///< the login's user; the password is not kept
    };

    std::vector<MailOutcome> answers;

    void send(const MailMessage& message, const MailLogin& login, Done done) override;
    /// The messages handed over for sending, refused ones included, in order.
    const std::vector<Sent>& sent() const { return sent_; }

private:
    std::vector<Sent> sent_;
    std::size_t next_ = 0;
};

} // namespace platform
