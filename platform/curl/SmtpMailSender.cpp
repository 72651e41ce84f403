/*
 * Sends mail over SMTP, one thread for each send() and one libcurl transfer for each mail.
 * sendNow() composes the text, sets up the transfer and blocks until it ends, with readPayload()
 * feeding the text and checkCancel() watching the flag. send() runs it on a new thread and posts
 * the outcome to the game's main-thread queue, where `done` is called. The list of sends is
 * guarded by mutex_, and cancel_ is shared by all of a sender's threads. Finished threads are
 * joined at the next send() or in the destructor.
 */
#include "platform/curl/SmtpMailSender.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <random>

#include <curl/curl.h>

#include "engine/core/MainThreadQueue.h"
#include "platform/MailFormat.h"
#include "platform/curl/CurlLibrary.h"

namespace platform {

namespace {

struct Payload {
    std::string text;
    // Counts the bytes already handed over; it never passes text.size(), so the subtraction in
    // readPayload() cannot wrap.
    std::size_t sent = 0;
};

std::size_t readPayload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* p = static_cast<Payload*>(user);
    // With 100000 bytes of text and room for 65536, the calls give 65536, then 34464, then 0,
    // which libcurl takes as the end of the mail.
    const std::size_t n = std::min(size * count, p->text.size() - p->sent);
    std::memcpy(buffer, p->text.data() + p->sent, n);
    p->sent += n;
    return n;
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any value but 0 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // describe() words as a cancelled send.
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

std::string messageId(const std::string& from) {
    std::random_device random;
    // Two numbers of 8 hex digits, a dot, at most 20 characters of time and the terminator make
    // 38, so the buffer holds them.
    char id[40];
    std::snprintf(id, sizeof id, "%08x%08x.%lld", random(), random(), static_cast<long long>(std::time(nullptr)));
    // The substring starts at the last '@' and keeps it, so the id ends in the sender's own
    // domain.
    return std::string(id) + from.substr(from.rfind('@'));
}

std::string describe(const CurlLibrary& curl, CURLcode code, const char* detail, const SmtpServer& server) {
    switch (code) {
    case CURLE_USE_SSL_FAILED: return "the mail server offers no STARTTLS; nothing is sent in the clear";
    case CURLE_PEER_FAILED_VERIFICATION: return "the mail server's certificate could not be verified";
    case CURLE_LOGIN_DENIED: return "the mail server refused the login";
    case CURLE_OPERATION_TIMEDOUT:
        return "the mail server did not answer within " + std::to_string(server.totalTimeout.count()) + " ms";
    case CURLE_ABORTED_BY_CALLBACK: return "the send was cancelled";
    default: break;
    }
    const std::string why = detail[0] != '\0' ? std::string(detail) : std::string(curl.easy_strerror(code));
    return "the mail could not be sent: " + why;
}

} // namespace

MailOutcome SmtpMailSender::sendNow(const SmtpServer& server, const MailMessage& message, const MailLogin& login,
                                    const std::atomic<bool>& cancel) {
    if (server.host.empty()) return {false, "no mail server is configured (mail.server)"};
    std::string error;
    Payload payload;
    // The mail is composed before libcurl is asked for, so a message that cannot be composed fails
    // without loading the library.
    if (auto text = composeMail(message, mailDate(std::time(nullptr)), messageId(message.from), error)) {
        payload.text = std::move(*text);
    } else {
        return {false, error};
    }
    std::string unavailable;
    const CurlLibrary* library = curlLibrary(unavailable);
    if (!library) return {false, "the mail could not be sent: " + unavailable};
    const CurlLibrary& curl = *library;
    CURL* easy = curl.easy_init();
    if (!easy) return {false, "no mail transfer could be made"};
    const std::string url = "smtp://" + server.host + ":" + std::to_string(server.port);
    const std::string from = "<" + message.from + ">";
    curl_slist* recipients = curl.slist_append(nullptr, ("<" + message.to + ">").c_str());
    // libcurl writes here during the transfer. As a local buffer it can still be read by
    // describe() after the handle is gone.
    char detail[CURL_ERROR_SIZE] = {};
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp");
    // CURLUSESSL_ALL makes the transfer fail when TLS cannot be had, where a weaker setting would
    // go on without it.
    curl.easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.caFile.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, server.caFile.c_str());
    curl.easy_setopt(easy, CURLOPT_USERNAME, login.user.c_str());
    curl.easy_setopt(easy, CURLOPT_PASSWORD, login.password.c_str());
    curl.easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl does not copy this list, so it is freed only after easy_perform. The payload, the
    // cancel flag and the error buffer are likewise used by address and must live until then.
    curl.easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);
    curl.easy_setopt(easy, CURLOPT_READFUNCTION, readPayload);
    curl.easy_setopt(easy, CURLOPT_READDATA, &payload);
    curl.easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(server.connectTimeout.count()));
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(server.totalTimeout.count()));
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Progress reports are off by default, and checkCancel() would not be called without this.
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &cancel);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl.easy_perform(easy);
    curl.slist_free_all(recipients);
    curl.easy_cleanup(easy);
    if (code != CURLE_OK) return {false, describe(curl, code, detail, server)};
    return {true, {}};
}

void SmtpMailSender::send(const MailMessage& message, const MailLogin& login, Done done) {
    std::lock_guard lock(mutex_);
    reapFinished();
    auto send = std::make_unique<Send>();
    Send* s = send.get();
    // The thread gets its own copies of message, login and done, since the caller's may be gone
    // before it ends. It reads server_ and cancel_ through `this`, which holds because the
    // destructor joins it.
    s->thread = std::thread([this, s, message, login, done = std::move(done)] {
        const MailOutcome outcome = sendNow(server_, message, login, cancel_);
        // The posted function owns copies of `done` and the outcome and needs nothing from the
        // sender.
        engine::MainThreadQueue::game().post([done, outcome] {
            if (done) done(outcome);
        });
        // Set as the last step, so the join in reapFinished() waits at most for the thread to
        // return.
        s->finished = true;
    });
    sends_.push_back(std::move(send));
}

// The caller must hold mutex_. A joined send leaves the list at once, so the destructor cannot
// join it a second time.
void SmtpMailSender::reapFinished() {
    for (auto it = sends_.begin(); it != sends_.end();) {
        if ((*it)->finished) {
            (*it)->thread.join();
            it = sends_.erase(it);
        } else {
            ++it;
        }
    }
}

SmtpMailSender::~SmtpMailSender() {
    // Raised before the joins, so that transfers still running stop early instead of using up
    // their time-outs.
    cancel_ = true;
    std::lock_guard lock(mutex_);
    for (auto& s : sends_) s->thread.join();
}

} // namespace platform
