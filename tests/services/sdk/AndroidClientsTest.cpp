// The Android clients and their listener proxies where no Java VM is needed: the factory's
// family, a platform without Java, and what the proxies pass on. The calls into a real VM are
// tested in tests/java/.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "platform/Platform.h"
#include "services/sdk/AndroidClients.h"
#include "services/sdk/SDKClientFactory.h"

namespace game {
namespace {

using platform::JavaValue;

/// A listener of the three kinds that notes each call.
struct Heard final : ISDKListener, IAdListener, RAdListener {
    // Writes a call as "name(arg,arg)" without spaces, the form that the table of expected calls
    // below uses.
    void onFinish(int code, const std::string& s) override { calls.push_back("onFinish(" + std::to_string(code) + "," + s + ")"); }
    void onLoaded(const std::string& p) override { calls.push_back("onLoaded(" + p + ")"); }
    void onError(const std::string& p, const std::string& e) override { calls.push_back("onError(" + p + "," + e + ")"); }
    void onDismissed(const std::string& p) override { calls.push_back("onDismissed(" + p + ")"); }
    void onRewarded() override { calls.push_back("onRewarded()"); }
    void onRewardedVideoAdFailedToLoad(const std::string& p) override {
        calls.push_back("onRewardedVideoAdFailedToLoad(" + p + ")");
    }
    void onRewardedVideoAdLoaded() override { calls.push_back("onRewardedVideoAdLoaded()"); }
    void onVideoCloseWithOutRewarded() override { calls.push_back("onVideoCloseWithOutRewarded()"); }
    std::vector<std::string> calls;
};

class AndroidClients : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEchoToStderr(false);
        // Makes the test's thread the game's main thread. The proxy test reads `heard` right after
        // each invoke and drains no queue in between.
        engine::MainThreadQueue::game().adoptCallingThread();
    }
    void TearDown() override {
        // The family is static, so the Android choice of one test would otherwise decide the
        // clients of the next.
        SDKClientFactory::family = SdkClientFamily::Logging;
        platform::resetToStandIns();
    }
    std::size_t errorsWith(const std::string& part) const {
        std::size_t n = 0;
        // rfind at position 0 picks the lines that begin with "E ", the error level; each match
        // adds a true, that is 1.
        for (const auto& line : log.lines()) n += line.rfind("E ", 0) == 0 && line.find(part) != line.npos;
        return n;
    }
    engine::Log log;
    Heard heard;
};

TEST_F(AndroidClients, TheAndroidFamilyIsTheConfiguredOne) {
    // Has to run before the factory is asked, as it sets the family that the four getters choose
    // by.
    SDKClientFactory::configure(platform::GameConfig(nlohmann::json::parse(R"({"sdk": {"clients": "android"}})")),
                                log);
    // Only the type is checked: the cast gives null for a client of another family, and the
    // temporary client is gone after the line.
    EXPECT_NE(dynamic_cast<AndroidSDKClient*>(SDKClientFactory::GetISDKClient(heard).get()), nullptr);
    EXPECT_NE(dynamic_cast<AndroidInterstitialAdClient*>(SDKClientFactory::GetIAdClient(heard).get()), nullptr);
    EXPECT_NE(dynamic_cast<AndroidBannerAdClient*>(SDKClientFactory::GetIAdBannerClient().get()), nullptr);
    EXPECT_NE(dynamic_cast<AndroidRewaredAdClient*>(SDKClientFactory::GetRewardedAdClient(heard).get()), nullptr);
}

// Two rounds with new clients show that the memory of a logged class outlasts a single client: ten
// missing-class lines would be too many, five are right. Queries answer with false or empty text,
// so callers need no special case for a platform without Java.
TEST_F(AndroidClients, WithoutJavaEveryOperationDoesNothingAndEachClassIsLoggedOnce) {
    for (int round = 0; round < 2; ++round) {
        AndroidSDKClient sdk(heard);
        AndroidInterstitialAdClient ads(heard);
        AndroidBannerAdClient banner;
        AndroidRewaredAdClient video(heard);
        sdk.startSDK();
        sdk.initSDK("K", "A", "P");
        EXPECT_FALSE(sdk.isExitAdLoaded());
        EXPECT_EQ(sdk.getMoreApp(), "");
        EXPECT_EQ(sdk.getRatingDialog(), "");
        ads.setAdListener();
        ads.loadAds("game_over");
        ads.addDeviceTest("x");
        banner.showBanner(2);
        // The optional argument is left out here, which must be as harmless as passing a value.
        video.loadRewarded(std::nullopt);
        EXPECT_EQ(video.getRewardedAdsInfo(), "");
    }
    for (const char* name : {"a.a.App", "a.a.AdConfig", "a.a.FB", "a.a.Rewarded", "com.facebook.ads.AdSettings"}) {
        EXPECT_EQ(errorsWith(std::string("class ") + name + " is not there"), 1u) << name;
    }
    // No callback is made up for the missing Java side: loadAds, for one, does not report an error
    // to its listener.
    EXPECT_EQ(heard.calls, std::vector<std::string>{});
}

// A call gets through only if the name belongs to that proxy's interface and the arguments fit in
// number and type. The rows try each mismatch: onLoaded on the SDK proxy, onFinish with one
// argument, and onLoaded with a number in place of text.
TEST_F(AndroidClients, TheProxiesPassOnWhatTheirInterfaceHasAndDropTheRest) {
    auto sdk = std::make_shared<SDKListener>(heard);
    auto ads = std::make_shared<AdListener>(heard);
    auto video = std::make_shared<AdRewardedListener>(heard);
    const std::string text = "game_over";
    const struct {
        platform::JavaProxyTarget* proxy;
        const char* method;
        std::vector<JavaValue> args;
        const char* heard; // empty: dropped
    } cases[] = {
        {sdk.get(), "onFinish", {1, std::string("ok")}, "onFinish(1,ok)"},
        {sdk.get(), "onFinish", {0, JavaValue{}}, "onFinish(0,)"}, // Java's null text
        {sdk.get(), "onFinish", {std::string("1"), std::string("ok")}, ""},
        {sdk.get(), "onFinish", {1}, ""},
        {sdk.get(), "onLoaded", {text}, ""},
        {ads.get(), "onLoaded", {text}, "onLoaded(game_over)"},
        {ads.get(), "onDismissed", {text}, "onDismissed(game_over)"},
        {ads.get(), "onError", {text, std::string("no fill")}, "onError(game_over,no fill)"},
        {ads.get(), "onError", {text}, ""},
        {ads.get(), "onLoaded", {7}, ""},
        {video.get(), "onRewarded", {}, "onRewarded()"},
        {video.get(), "onRewardedVideoAdLoaded", {}, "onRewardedVideoAdLoaded()"},
        {video.get(), "onVideoCloseWithOutRewarded", {}, "onVideoCloseWithOutRewarded()"},
        {video.get(), "onRewardedVideoAdFailedToLoad", {text}, "onRewardedVideoAdFailedToLoad(game_over)"},
        {video.get(), "onRewarded", {true}, ""},
        {video.get(), "onRewardedVideoAdFailedToLoad", {}, ""},
    };
    for (const auto& c : cases) {
        // All three proxies share one listener, so the calls of the row before must go first.
        heard.calls.clear();
        c.proxy->invoke(c.method, c.args);
        // The first character decides: an empty expected text means that no call may have arrived.
        EXPECT_EQ(heard.calls, *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{})
            << c.method << " with " << c.args.size();
    }
    // One error for each dropped row: three on the SDK proxy, two on the ad proxy and two on the
    // video proxy.
    EXPECT_EQ(errorsWith("which the game does not know"), 7u);
    sdk->invoke("onFinish", {1}); // the same stray call again: logged once
    EXPECT_EQ(errorsWith("which the game does not know"), 7u);

    // A client that goes lets go of its listener: later calls reach no one.
    heard.calls.clear();
    // The same onLoaded call got through in the table, so only detach can explain the silence. The
    // proxy object itself lives on, as it may when Java still holds it after the client has gone.
    ads->detach();
    ads->invoke("onLoaded", {text});
    EXPECT_EQ(heard.calls, std::vector<std::string>{});
}

} // namespace
} // namespace game
