#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// What one download may cost. A transfer past any bound fails.
struct DownloadLimits {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{20000};
    std::size_t maxBytes = 2 * 1024 * 1024; ///< of the body, after any content decoding
    long maxRedirects = 3;
};

/// One web request's result. A downloader fills it on its own thread and marks it done last;
/// the game reads it on the game loop once done() is true (a routine waits for that with
/// engine::waitForDownload). Nothing of it changes after that.
class Download {
public:
    explicit Download(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool done() const { return done_.load(std::memory_order_acquire); }
    /// A complete 2xx body within the limits.
    bool ok() const { return done() && error_.empty(); }
    /// Why it failed (for the log); empty when it did not.
    const std::string& error() const { return error_; }
    const std::vector<unsigned char>& body() const { return body_; }

    /// The downloader's side: each once, before done().
    void succeed(std::vector<unsigned char> body) {
        body_ = std::move(body);
        done_.store(true, std::memory_order_release);
    }
    void fail(std::string why) {
        error_ = why.empty() ? std::string("failed") : std::move(why);
        done_.store(true, std::memory_order_release);
    }

private:
    std::string url_;
    std::vector<unsigned char> body_;
    std::string error_;
    std::atomic<bool> done_{false};
};

/// Fetches web addresses (the more-games icons) off the game loop. Only http and https
/// addresses are fetched; anything else fails at once. Every call starts a new transfer.
class WebDownloader {
public:
    virtual ~WebDownloader() = default;
    virtual std::shared_ptr<const Download> get(const std::string& url) = 0;
};

/// True for an address a downloader may fetch: "http://" or "https://" and a host, no blanks or
/// control characters.
bool downloadableAddress(const std::string& url);

} // namespace platform
