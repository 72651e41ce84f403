/*
 * Drives the SDK, interstitial, banner and rewarded facades with recording clients in place of
 * real services. Each facade builds its client from the factory lambda given to its constructor.
 * Operations travel down from facade to client and end as text in the shared Calls record, while
 * events travel up through the listener the client was built with and come out of the facade's
 * subscribable events. Rating takes another route: it goes through the global platform object,
 * whose address opener and activity the last test replaces.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "services/sdk/BannerAdControl.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/InterstitialAdControl.h"
#include "services/sdk/RewaredAdControl.h"
#include "services/sdk/SDKControl.h"
#include "tests/services/sdk/RecordingClients.h"

namespace game {
namespace {

using testing::Calls;

// The expected record text beside the facade operation that should produce it. The operations
// capture facades by reference, so a table has to be run while those facades are alive.
struct Forward {
    const char* call;
    std::function<void()> operation;
};

// Clears the record before each operation and compares with a one-element list, so a row fails on
// a missing call, a different argument or a second call alike. Rows run in order and share their
// facade, so a later row may depend on state set by an earlier one.
void expectForwards(Calls& calls, const std::vector<Forward>& table) {
    for (const Forward& f : table) {
        calls.made.clear();
        f.operation();
        EXPECT_EQ(calls.made, std::vector<std::string>{f.call}) << f.call;
    }
}

// The recording clients keep a reference to calls. They belong to facades local to a test body,
// which are destroyed before the fixture's members.
class Facades : public ::testing::Test {
protected:
    void SetUp() override { log.setEchoToStderr(false); }
    void TearDown() override {
        // The platform object and the rewarded unit id are static state that outlives a test. If
        // the id stayed set, the row expecting loadRewarded(<absent>) would depend on test order.
        platform::resetToStandIns();
        ConstantSdk::IDRewarded.reset();
    }

    // RateGame is never handed this log, yet its error line is read back from here, so the object
    // has to exist while a facade runs.
    engine::Log log;
    Calls calls;
};

TEST_F(Facades, EveryOperationGoesToItsClientWithItsArguments) {
    SDKControl control([this](ISDKListener& l) { return std::make_unique<testing::RecordingSdkClient>(l, calls); });
    // Each argument in a row has its own value, so two swapped parameters would change the
    // recorded text. Some operations change name on the way: initializeTracking arrives as
    // initializeAppX and LogEventTracking as logEvent.
    expectForwards(calls, {
        {"startSDK()", [&] { control.startSDK(); }},
        {"initSDK(key,app,api)", [&] { control.initSDK("key", "app", "api"); }},
        {"initializeAppX(a,b,c,d,e)", [&] { control.initializeTracking("a", "b", "c", "d", "e"); }},
        {"logEvent(rate_app,5)", [&] { control.LogEventTracking("rate_app", "5"); }},
        {"exitApp()", [&] { control.exitApp(); }},
        {"showTest(t)", [&] { control.showTest("t"); }},
        {"showExitAds()", [&] { control.showExitAds(); }},
        {"loadExitAds()", [&] { control.loadExitAds(); }},
        {"setDefaultAds(p,t,i,1,2,3,4,5,6)", [&] { control.setDefaultAds("p", "t", "i", 1, 2, 3, 4, 5, 6); }},
        {"setDefaultAdsAllParam(t,i,1,2,3,4,5,-6)", [&] { control.setDefaultAdsAllParam("t", "i", 1, 2, 3, 4, 5, -6); }},
    });
    // These operations return a value, so they are checked outside the table, against the fixed
    // answers of the recording client.
    EXPECT_TRUE(control.isExitAdsLoad());
    EXPECT_EQ(control.getMoreApp(), "[catalogue]");
    EXPECT_EQ(control.getRatingDialog(), "rate us");
    EXPECT_EQ(calls.made.back(), "getRatingDialog()");

    InterstitialAdControl ads([this](IAdListener& l) { return std::make_unique<testing::RecordingAdClient>(l, calls); });
    // The "TimeAds" operations use the client's overloads without a placement name.
    // LoadAndShowTimeAds arrives as a single showAds() with no separate load, which the one-call
    // comparison pins down.
    expectForwards(calls, {
        {"setAdListener()", [&] { ads.setAdListener(); }},
        {"loadAds(game_over)", [&] { ads.loadAds("game_over"); }},
        {"loadAds()", [&] { ads.loadTimeAds(); }},
        {"showAds(start_app)", [&] { ads.showAds("start_app"); }},
        {"showAds()", [&] { ads.showTimeAds(); }},
        {"showAds()", [&] { ads.LoadAndShowTimeAds(); }},
        {"loadAndShowAds(win_game)", [&] { ads.loadAndShowAds("win_game"); }},
        {"showTest(s)", [&] { ads.showTest("s"); }},
        {"addDeviceTest(d)", [&] { ads.addDeviceTest("d"); }},
    });

    BannerAdControl banner([this] { return std::make_unique<testing::RecordingBannerClient>(calls); });
    expectForwards(calls, {
        {"showBanner(2)", [&] { banner.showBanner(2); }},
        {"hideBanner()", [&] { banner.hideBanner(); }},
    });

    RewaredAdControl video([this](RAdListener& l) { return std::make_unique<testing::RecordingRewardedClient>(l, calls); });
    // The unit id is read at every call: absent until the splash has stored it.
    expectForwards(calls, {
        {"setRewardedVideoListener()", [&] { video.setRewardedVideoListener(); }},
        {"loadRewarded(<absent>)", [&] { video.loadRewarded(); }},
        {"loadRewarded(ca-unit)", [&] { ConstantSdk::IDRewarded = "ca-unit"; video.loadRewarded(); }},
        {"loadAndShowRewarded(ca-unit)", [&] { video.loadAndShowRewarded(); }},
        {"showRewarded()", [&] { video.showRewarded(); }},
    });
    EXPECT_EQ(video.getRewardedAdsInfo(), "info");
}

TEST_F(Facades, EachCallbackRaisesItsOwnEventWithTheFacadeAndTheRecord) {
    // Taken before the unique_ptr moves into the facade, this raw pointer lets the test fire the
    // client's listener as a service would. The facade owns the client, so the pointer is good
    // only as long as the facade lives.
    testing::RecordingAdClient* client = nullptr;
    InterstitialAdControl ads([&](IAdListener& l) {
        auto c = std::make_unique<testing::RecordingAdClient>(l, calls);
        client = c.get();
        return c;
    });
    std::vector<std::string> heard;
    // Builds one handler per event name. The name is captured by value because the parameter is
    // gone once the outer lambda returns. An error for start_app with "No fill" is written as
    // error[|start_app|No fill], where the empty first field is adsType.
    auto note = [&](const char* event) {
        return [&heard, &ads, event](InterstitialAdControl* sender, const AdListenerEventAgr& e) {
            EXPECT_EQ(sender, &ads);
            heard.push_back(std::string(event) + "[" + e.adsType + "|" + e.param + "|" + e.error + "]");
        };
    };
    ads.AdLoaded.subscribe(note("loaded"));
    ads.AdError.subscribe(note("error"));
    ads.AdDismissed.subscribe(note("dismissed"));
    client->listener.onLoaded("game_over");
    client->listener.onError("start_app", "No fill");
    client->listener.onDismissed("win_game");
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded[|game_over|]", "error[|start_app|No fill]",
                                               "dismissed[|win_game|]"}));

    testing::RecordingRewardedClient* rewardedClient = nullptr;
    RewaredAdControl video([&](RAdListener& l) {
        auto c = std::make_unique<testing::RecordingRewardedClient>(l, calls);
        rewardedClient = c.get();
        return c;
    });
    heard.clear();
    video.AdRewardedFinish.subscribe([&](RewaredAdControl* s) { heard.push_back(s == &video ? "finish" : "?"); });
    video.AdRewardedVideoAdLoaded.subscribe([&](RewaredAdControl*) { heard.push_back("loaded"); });
    video.AdRewardedVideoCloseWithoutRewarded.subscribe([&](RewaredAdControl*) { heard.push_back("closed"); });
    // The listener passes a single text here, and it lands in param while error stays empty, hence
    // failed[no video|].
    video.AdRewardedVideoAdFailedToLoad.subscribe(
        [&](RewaredAdControl*, const AdListenerEventAgr& e) { heard.push_back("failed[" + e.param + "|" + e.error + "]"); });
    rewardedClient->listener.onRewardedVideoAdLoaded();
    rewardedClient->listener.onRewarded();
    rewardedClient->listener.onVideoCloseWithOutRewarded();
    rewardedClient->listener.onRewardedVideoAdFailedToLoad("no video");
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "finish", "closed", "failed[no video|]"}));

    testing::RecordingSdkClient* sdkClient = nullptr;
    SDKControl control([&](ISDKListener& l) {
        auto c = std::make_unique<testing::RecordingSdkClient>(l, calls);
        sdkClient = c.get();
        return c;
    });
    // Copied inside the handler so that the values can be checked after the callback has returned.
    SDKInitListenerEventArgs report;
    control.onFinish.subscribe([&](SDKControl* s, const SDKInitListenerEventArgs& e) {
        EXPECT_EQ(s, &control);
        report = e;
    });
    sdkClient->listener.onFinish(7, "ready");
    EXPECT_EQ(report.paramInt, 7);
    EXPECT_EQ(report.paramString, "ready");
}

TEST_F(Facades, RatingOpensTheStorePageOfTheApplicationIdAndNothingWithoutOne) {
    // Held here as well as by the platform, so the opened addresses can be read after the call.
    auto opener = std::make_shared<platform::RecordingAddressOpener>();
    platform::current().addresses = opener;
    platform::current().activity = std::make_shared<platform::ConfiguredActivity>("com.emberfrost.game");
    SDKControl control([this](ISDKListener& l) { return std::make_unique<testing::RecordingSdkClient>(l, calls); });
    // The package name is filled in by RateGame and not by the constructor.
    EXPECT_TRUE(control.packagename.empty());
    control.RateGame();
    EXPECT_EQ(control.packagename, "com.emberfrost.game");
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"market://details?id=com.emberfrost.game"});
    EXPECT_TRUE(calls.made.empty()) << "rating goes to the platform, not to the service";

    // Without an application id the second call opens nothing: the count stays at 1 from the first
    // call and an error line is logged instead.
    platform::current().activity = std::make_shared<platform::ConfiguredActivity>(std::nullopt);
    control.RateGame();
    EXPECT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(log.lines().back(), "E no application id to rate the game with");
}

} // namespace
} // namespace game
