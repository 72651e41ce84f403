#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/MailSender.h"

namespace platform {

/// The mail provider's server.
struct SmtpServer {
    std::string host;
    int port = 587;
    std::string caFile; ///< a PEM bundle to trust instead of the system's (tests)
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
};

/// The desktop's mail: SMTP over libcurl, each send on a thread of its own. The connection is
/// upgraded with STARTTLS before anything else is said, and a server that does not offer it is
/// refused (nothing goes in the clear); the server's certificate and name are verified; the login
/// is the sending account. Destroying the sender cancels the sends in flight (they fail) and
/// waits for their threads.
class SmtpMailSender final : public MailSender {
public:
    explicit SmtpMailSender(SmtpServer server) : server_(std::move(server)) {}
    ~SmtpMailSender() override;
    SmtpMailSender(const SmtpMailSender&) = delete;
    SmtpMailSender& operator=(const SmtpMailSender&) = delete;

    void send(const MailMessage& message, const MailLogin& login, Done done) override;

    /// One send on the calling thread, until the server has taken the mail or refused it, or
    /// `cancel` turns true.
    static MailOutcome sendNow(const SmtpServer& server, const MailMessage& message, const MailLogin& login,
                               const std::atomic<bool>& cancel);

private:
    struct Send {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void reapFinished();

    SmtpServer server_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;
    std::list<std::unique_ptr<Send>> sends_;
};

} // namespace platform
