/*
 * Checks the curl downloader against local HTTP and HTTPS servers, and the scripted downloader
 * that other tests use in its place. In both, get hands back a shared Download at once, which
 * later turns done with either a body or an error. The curl tests start transfers, poll them
 * through waitAll and then compare the results; the scripted one moves only when advance is
 * called. Limits, redirects, certificates and closing in mid-transfer are each provoked by an
 * address made for it.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ScriptedDownloader.h"
#include "platform/curl/CurlDownloader.h"
#include "tests/support/TestServers.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Polls every 5 ms and returns false once the limit has passed. A failed download is done too, so
// a true result says nothing about success and callers still have to check ok().
bool waitAll(const std::vector<std::shared_ptr<const Download>>& downloads, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        bool all = true;
        for (const auto& d : downloads) all = all && d->done();
        if (all) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

class CurlDownloads : public ::testing::Test {
protected:
    void SetUp() override {
        // libcurl reads these variables by itself, so a proxy set on the machine would draw
        // requests away from the test servers. Upper-case HTTP_PROXY is not listed because libcurl
        // ignores it.
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(proxy);
        testing_support::writeBytes(servers.files() / "icon.png", kIcon);
    }
    CurlDownloader::Settings settings() const {
        CurlDownloader::Settings s;
        // The expected error texts quote these limits: 1500 ms, 3 redirects and 1024 · 1024 =
        // 1048576 bytes. A change here has to be made there too.
        s.limits.connectTimeout = 2000ms;
        s.limits.totalTimeout = 1500ms;
        s.limits.maxBytes = 1024 * 1024;
        s.limits.maxRedirects = 3;
        s.caFile = servers.authority();
        return s;
    }

    // Must not contain a zero byte: the received body is compared with it as a C string, which
    // would end there.
    static constexpr const char* kIcon = "\x89PNG\r\n\x1a\n pretend icon bytes";
    game::testing::TestServers servers{"http"};
};

TEST_F(CurlDownloads, EveryTransferIsBoundedAndOnlyWholeAnswersSucceed) {
    CurlDownloader downloader(settings());
    const struct {
        std::string url;
        const char* failure; ///< part of the reason; nullptr when it must succeed
    } cases[] = {
        {servers.url("http", "/files/icon.png"), nullptr},
        {servers.url("https", "/files/icon.png"), nullptr},
        {servers.url("http", "/moved"), nullptr},
        {servers.url("https_untrusted", "/files/icon.png"), "certificate"},
        {servers.url("http", "/files/missing.png"), "HTTP 404"},
        {servers.url("http", "/loop"), "more than 3 redirects"},
        {servers.url("http", "/to-file"), "not http or https"},
        {servers.url("http", "/big"), "larger than 1048576 bytes"},
        {servers.url("http", "/big-unannounced"), "larger than 1048576 bytes"},
        {servers.url("http", "/slow"), "within 1500 ms"},
        {"ftp://127.0.0.1/icon.png", "not an http or https address"},
        {"https://example.com/a b.png", "not an http or https address"},
    };
    std::vector<std::shared_ptr<const Download>> downloads;
    const auto started = std::chrono::steady_clock::now();
    // A refused address gets a Download as well, so downloads[i] belongs to cases[i] in the checks
    // below.
    for (const auto& c : cases) downloads.push_back(downloader.get(c.url));
    ASSERT_TRUE(waitAll(downloads, 10s));
    // All at once: the slow one does not hold the others up, and its time bound holds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Download& d = *downloads[i];
        if (!cases[i].failure) {
            EXPECT_TRUE(d.ok()) << cases[i].url << ": " << d.error();
            EXPECT_EQ(std::string(d.body().begin(), d.body().end()), kIcon) << cases[i].url;
        } else {
            EXPECT_FALSE(d.ok()) << cases[i].url;
            EXPECT_NE(d.error().find(cases[i].failure), std::string::npos) << cases[i].url << ": " << d.error();
            // Bytes received before a transfer broke a limit must not be left for a caller to take
            // for a whole file.
            EXPECT_TRUE(d.body().empty()) << cases[i].url;
        }
    }
}

TEST_F(CurlDownloads, TheSystemsAuthoritiesDoNotTrustTheTestAuthority) {
    CurlDownloader::Settings s = settings();
    // The same address succeeds in the table above with the test authority set, so the missing
    // caFile is what makes the certificate fail here.
    s.caFile.clear();
    CurlDownloader downloader(s);
    auto d = downloader.get(servers.url("https", "/files/icon.png"));
    ASSERT_TRUE(waitAll({d}, 10s));
    EXPECT_FALSE(d->ok());
    EXPECT_NE(d->error().find("certificate"), std::string::npos) << d->error();
}

TEST_F(CurlDownloads, ClosingTheGameEndsTransfersInFlight) {
    // Declared outside the block so that the result can still be read after its downloader has
    // been destroyed.
    std::shared_ptr<const Download> slow;
    const auto started = std::chrono::steady_clock::now();
    {
        CurlDownloader::Settings s = settings();
        // With the usual 1500 ms the transfer would time out by itself within the 3 s checked
        // below. At 60 s only the destructor can end it that soon.
        s.limits.totalTimeout = 60s;
        CurlDownloader downloader(s);
        slow = downloader.get(servers.url("http", "/slow"));
        // Gives the request time to get under way, so that closing meets a running transfer.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    // Asked without waiting: by the time the destructor returns, the transfer must already be
    // marked as done.
    ASSERT_TRUE(slow->done());
    EXPECT_FALSE(slow->ok());
    EXPECT_NE(slow->error().find("closed"), std::string::npos) << slow->error();
}

TEST(ScriptedDownloads, AnswersArriveWhenTheTestSays) {
    ScriptedDownloader downloader("offline");
    // The last argument is the number of advance calls until the answer is there: b fails at the
    // first, a arrives at the second.
    downloader.answer("https://cdn.example/a.png", {1, 2, 3}, 2);
    downloader.refuse("https://cdn.example/b.png", "HTTP 500", 1);
    auto a = downloader.get("https://cdn.example/a.png");
    auto b = downloader.get("https://cdn.example/b.png");
    auto c = downloader.get("https://cdn.example/c.png");
    auto bad = downloader.get("file:///etc/passwd");
    EXPECT_TRUE(bad->done()) << "a refused address fails at once";
    EXPECT_TRUE(c->done()) << "so does an address without an answer";
    downloader.advance();
    EXPECT_TRUE(b->done());
    EXPECT_FALSE(a->done());
    downloader.advance();
    ASSERT_TRUE(a->done());
    EXPECT_EQ(a->body(), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(b->error(), "HTTP 500");
    EXPECT_EQ(c->error(), "offline");
    // Refused and unanswered addresses are recorded as well, so four calls to get give four
    // entries.
    EXPECT_EQ(downloader.requested().size(), 4u);
}

} // namespace
} // namespace platform
