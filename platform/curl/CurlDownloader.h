#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/WebDownload.h"

namespace platform {

/// The desktop's downloads: libcurl on one worker thread of its own, many transfers at once.
/// Certificates and host names are verified (against the system's authorities, or `caFile`);
/// only http and https are spoken, redirects included; every transfer is bounded by the limits.
/// The worker starts with the first download. Destroying the downloader ends what is in flight
/// (those downloads fail) and waits for the worker.
class CurlDownloader final : public WebDownloader {
public:
    struct Settings {
        DownloadLimits limits;
        std::string caFile; ///< a PEM bundle to trust instead of the system's (tests)
    };

    explicit CurlDownloader(Settings settings = {});
    ~CurlDownloader() override;
    CurlDownloader(const CurlDownloader&) = delete;
    CurlDownloader& operator=(const CurlDownloader&) = delete;

    std::shared_ptr<const Download> get(const std::string& url) override;

private:
    struct Worker;

    Settings settings_;
    std::mutex mutex_;
    std::unique_ptr<Worker> worker_;
};

} // namespace platform
