/*
 * Fetches web addresses in the background and reports each outcome through a shared Download that
 * the caller holds as soon as get() returns. get() checks the address, makes the Worker if there
 * is none yet and queues the Download. On the worker's thread, run() empties that queue, start()
 * turns each entry into an easy handle with its Transfer, and one multi handle drives them
 * together. When libcurl reports a transfer done, finish() gives the Download its body or a reason
 * from describe(). The calling threads and the worker share `queued` and `stopping`, both guarded
 * by the worker's mutex.
 */
#include "platform/curl/CurlDownloader.h"

#include <map>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/curl/CurlLibrary.h"

namespace platform {

namespace {

constexpr const char* kWebProtocols = "http,https";
// The poll's longest sleep: a new request or the shutdown wakes it sooner.
constexpr int kPollMilliseconds = 1000;

// libcurl keeps raw pointers to this object and to its `error` buffer, so it must stay at one
// address and outlive its easy handle.
struct Transfer {
    std::shared_ptr<Download> download;
    std::vector<unsigned char> body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A body of exactly maxBytes still passes: with a limit of 1000 and 900 bytes held, a piece of
    // 100 is taken and a piece of 101 ends the transfer. libcurl then reports a mere write error,
    // so the flag is what lets describe() name the size.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0; // ends the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

std::string describe(const CurlLibrary& curl, CURLcode code, const Transfer& t, const DownloadLimits& limits) {
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    }
    if (code == CURLE_TOO_MANY_REDIRECTS) return "more than " + std::to_string(limits.maxRedirects) + " redirects";
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return "redirected to an address that is not http or https";
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return "no complete answer within " + std::to_string(limits.totalTimeout.count()) + " ms";
    }
    // The buffer stays empty when libcurl has no details to give; the general text for the code
    // then takes its place.
    return t.error[0] != '\0' ? std::string(t.error) : std::string(curl.easy_strerror(code));
}

} // namespace

struct CurlDownloader::Worker {
    Worker(const CurlLibrary& library, const Settings& s) : curl(library), settings(s), multi(curl.multi_init()) {
        // Started in the body, when the members that run() uses already have their values.
        thread = std::thread([this] { run(); });
    }

    // The flag is set before the wake-up so that the woken loop sees it. The multi handle goes
    // only after the join, because run() is still removing its easy handles from it until then.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl.multi_wakeup(multi);
        thread.join();
        curl.multi_cleanup(multi);
    }

    void add(std::shared_ptr<Download> download) {
        {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(download));
        }
        curl.multi_wakeup(multi);
    }

    void run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        while (true) {
            std::deque<std::shared_ptr<Download>> fresh;
            {
                std::lock_guard lock(mutex);
                // Leaving before the swap keeps late requests in `queued`, where the loop at the
                // end fails them.
                if (stopping) break;
                // The swap takes the whole queue at once, so add() need not wait while the
                // transfers are being set up.
                fresh.swap(queued);
            }
            for (auto& download : fresh) start(std::move(download), active);
            int running = 0;
            curl.multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl.multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // The message lives in the handle: read it before the handle goes.
                CURL* easy = msg->easy_handle;
                const CURLcode result = msg->data.result;
                auto it = active.find(easy);
                // finish() needs both the handle, for the HTTP status, and the Transfer, so it
                // runs before either goes. The Transfer is erased last because the handle points
                // into it.
                if (it != active.end()) finish(*it->second, easy, result);
                curl.multi_remove_handle(multi, easy);
                curl.easy_cleanup(easy);
                active.erase(easy);
            }
            // A wake-up sent while the loop is busy is not lost: libcurl makes the next poll
            // return at once.
            curl.multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            transfer->download->fail("the game closed before the download ended");
            curl.multi_remove_handle(multi, easy);
            curl.easy_cleanup(easy);
        }
        std::lock_guard lock(mutex);
        for (auto& download : queued) download->fail("the game closed before the download started");
    }

    void start(std::shared_ptr<Download> download, std::map<CURL*, std::unique_ptr<Transfer>>& active) {
        CURL* easy = curl.easy_init();
        if (!easy) {
            download->fail("no transfer could be made");
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->download = std::move(download);
        t->maxBytes = settings.limits.maxBytes;
        const DownloadLimits& l = settings.limits;
        curl.easy_setopt(easy, CURLOPT_URL, t->download->url().c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, l.maxRedirects);
        curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(l.connectTimeout.count()));
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(l.totalTimeout.count()));
        // This refuses a body whose announced size is over the limit; collect() catches one that
        // grows past it unannounced.
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(l.maxBytes));
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.caFile.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
        // Keeps libcurl from using signals for its time-outs, which do not suit a process with
        // several threads.
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl.easy_setopt(easy, CURLOPT_USERAGENT, "Emberfrost");
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
        if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
            t->download->fail("the transfer could not be started");
            curl.easy_cleanup(easy);
            return;
        }
        // Moving the unique_ptr leaves the Transfer itself in place, so the pointers given to
        // libcurl above stay valid.
        active.emplace(easy, std::move(t));
    }

    void finish(Transfer& t, CURL* easy, CURLcode code) {
        if (code != CURLE_OK) {
            t.download->fail(describe(curl, code, t, settings.limits));
            return;
        }
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // To libcurl an HTTP error page is a completed transfer: a 404 arrives here with CURLE_OK
        // and is turned into a failure. After redirects this is the status of the last answer.
        if (status < 200 || status > 299) {
            t.download->fail("the server answered HTTP " + std::to_string(status));
            return;
        }
        t.download->succeed(std::move(t.body));
    }

    const CurlLibrary& curl;
    Settings settings;
    // While the thread runs, only that thread uses this handle, apart from multi_wakeup, which
    // libcurl allows from other threads.
    CURLM* multi;
    std::mutex mutex;
    std::deque<std::shared_ptr<Download>> queued;
    bool stopping = false;
    std::thread thread;
};

CurlDownloader::CurlDownloader(Settings settings) : settings_(std::move(settings)) {}

// Defined here because unique_ptr needs the complete Worker to delete it, and the header only
// declares that type.
CurlDownloader::~CurlDownloader() = default;

std::shared_ptr<const Download> CurlDownloader::get(const std::string& url) {
    auto download = std::make_shared<Download>(url);
    if (!downloadableAddress(url)) {
        download->fail("not an http or https address");
        return download;
    }
    std::lock_guard lock(mutex_);
    // The lock covers both the check and the creation, so two first callers cannot make two
    // workers. If libcurl is unavailable, worker_ stays empty and the next call asks again.
    if (!worker_) {
        std::string error;
        const CurlLibrary* curl = curlLibrary(error);
        if (!curl) {
            download->fail(error);
            return download;
        }
        worker_ = std::make_unique<Worker>(*curl, settings_);
    }
    worker_->add(download);
    return download;
}

} // namespace platform
