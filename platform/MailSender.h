#pragma once

#include <functional>
#include <string>

namespace platform {

/// One plain-text mail: one sender, one recipient. The body's lines end with a line feed.
struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
};

/// Whom the mail server lets in: the sending account and its password. The password is kept in
/// memory only, for the one send, and never written to the log.
struct MailLogin {
    std::string user;
    std::string password;
};

struct MailOutcome {
    bool sent = false;
    std::string error; ///< why it was not sent (for the log; holds no secret)
};

/// Sends mail off the game loop. `done` runs once, on the game loop, a frame or more after the
/// call, when the server has taken the mail or the send has failed; whoever it reaches must check
/// that it still lives. A message that cannot be sent safely (a line break in a header, an
/// address that is none) fails without reaching any server.
class MailSender {
public:
    using Done = std::function<void(const MailOutcome&)>;
    virtual ~MailSender() = default;
    virtual void send(const MailMessage& message, const MailLogin& login, Done done) = 0;
};

} // namespace platform
