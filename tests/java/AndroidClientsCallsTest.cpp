// Each Android client operation is exactly one call of the plugin, as the plugin records it.

#include <functional>

#include "services/sdk/AndroidClients.h"
#include "tests/java/JavaTest.h"

namespace game {
namespace {

// Holds one client of each kind, all made while the first activity is current. Tests call the
// clients, then compare the text of the calls recorded on the Java side, which takeCalls() hands
// out.
class AndroidClientsCalls : public testing::JavaTest {
protected:
    // The base set-up has to come first, because a client takes the current activity when it is
    // constructed.
    void SetUp() override {
        JavaTest::SetUp();
        sdk = std::make_unique<AndroidSDKClient>(heard);
        ads = std::make_unique<AndroidInterstitialAdClient>(heard);
        banner = std::make_unique<AndroidBannerAdClient>();
        video = std::make_unique<AndroidRewaredAdClient>(heard);
    }
    // Declared before the clients, so it is built before them and destroyed after them; three of
    // the four are constructed with it.
    testing::HeardCalls heard;
    std::unique_ptr<AndroidSDKClient> sdk;
    std::unique_ptr<AndroidInterstitialAdClient> ads;
    std::unique_ptr<AndroidBannerAdClient> banner;
    std::unique_ptr<AndroidRewaredAdClient> video;
};

// Walks one table in order on the same clients, so later rows run with whatever earlier rows have
// set up. Values that come back are checked inside the row's own lambda, and the trace names the
// operation when one of those checks fails.
TEST_F(AndroidClientsCalls, EveryOperationMakesItsOnePluginCall) {
    control("setDelayMillis", {60000}); // no answer comes while the table runs
    // One row: a label for failures, the call to make, and the exact text expected in the record,
    // with arguments in the plugin's order, which can differ from the client's.
    struct Case {
        const char* operation;
        std::function<void()> call;
        const char* recorded; // empty: no plugin call at all
    };
    // The getMoreApp row looks for accented letters and an emoji on purpose. Java's modified UTF-8
    // writes an emoji as two three-byte surrogates, so bytes passed on unconverted would not match
    // the ordinary UTF-8 literal here. The row without a unit id shows that a missing optional
    // arrives as a Java null, not as an empty string.
    const Case cases[] = {
        {"startSDK", [&] { sdk->startSDK(); }, "a.a.App.start(activity, 103, listener a.a.RequestListener)"},
        {"initSDK", [&] { sdk->initSDK("KEY", "1:2:android:3", "API"); },
         R"(a.a.App.init(103, activity, "KEY", "1:2:android:3", "API", listener a.a.RequestListener))"},
        {"initializeAppX", [&] { sdk->initializeAppX("a", "b", "c", "d", "e"); },
         R"(a.a.FB.initializeAppX(activity, "a", "b", "c", "d", "e"))"},
        {"logEvent", [&] { sdk->logEvent("level", "won"); }, R"(a.a.FB.logEvent(activity, "level", "won"))"},
        {"exitApp", [&] { sdk->exitApp(); }, "a.a.AdConfig.onBackPress(activity)"},
        {"SDK showTest", [&] { sdk->showTest("t"); }, ""},
        {"showExitAds", [&] { sdk->showExitAds(); }, "a.a.AdConfig.showExitAds(activity)"},
        {"loadExitAds", [&] { sdk->loadExitAds(); }, "a.a.AdConfig.loadExitAds(activity)"},
        {"isExitAdLoaded", [&] { EXPECT_FALSE(sdk->isExitAdLoaded()); }, "a.a.AdConfig.isExitAdLoaded()"},
        {"getMoreApp", [&] { EXPECT_NE(sdk->getMoreApp().find("Fjörd 🔥 Ñight"), std::string::npos); },
         "a.a.AdConfig.getMoreApp(activity)"},
        {"getRatingDialog", [&] { EXPECT_NE(sdk->getRatingDialog().find("rating"), std::string::npos); },
         "a.a.AdConfig.getRatingDialog(activity)"},
        {"setDefaultAds", [&] { sdk->setDefaultAds("p", "t", "ids", 1, 2, 3, 4, 5, -6); },
         R"(a.a.AdConfig.setDefaultAds(activity, "p", "t", "ids", 1, 2, 3, 4, 5, -6))"},
        {"setDefaultAdsAllParam", [&] { sdk->setDefaultAdsAllParam("t", "ids", 1, 2, 3, 4, 5, 6); },
         R"(a.a.AdConfig.setDefaultAds(activity, "t", "ids", 1, 2, 3, 4, 5, 6))"},
        {"setAdListener", [&] { ads->setAdListener(); }, "a.a.AdConfig.setAdListener(listener a.a.AdsListener)"},
        {"setAdListener again", [&] { ads->setAdListener(); },
         "a.a.AdConfig.setAdListener(listener a.a.AdsListener)"},
        {"loadAds(param)", [&] { ads->loadAds("game_over"); }, R"(a.a.AdConfig.loadAds("game_over", activity))"},
        {"loadAds()", [&] { ads->loadAds(); }, "a.a.AdConfig.loadAds(activity)"},
        {"loadAndShowAds", [&] { ads->loadAndShowAds("win_game"); },
         R"(a.a.AdConfig.loadAndShowAds("win_game", activity))"},
        {"showAds(param)", [&] { ads->showAds("start_app"); }, R"(a.a.AdConfig.showAds("start_app", activity))"},
        {"showAds()", [&] { ads->showAds(); }, "a.a.AdConfig.showAds(activity)"},
        {"interstitial showTest", [&] { ads->showTest("t"); }, ""},
        {"addDeviceTest", [&] { ads->addDeviceTest("3F9A51C07B2D64E8"); },
         R"(com.facebook.ads.AdSettings.addTestDevice("3F9A51C07B2D64E8"))"},
        {"showBanner", [&] { banner->showBanner(2); }, "a.a.AdConfig.showBanner(activity, 2)"},
        {"hideBanner", [&] { banner->hideBanner(); }, "a.a.AdConfig.hideBanner(activity)"},
        {"setRewardedVideoListener", [&] { video->setRewardedVideoListener(); },
         "a.a.Rewarded.setRewardedVideoListener(listener a.a.RewardedVideoListener)"},
        {"getRewardedAdsInfo", [&] { EXPECT_EQ(video->getRewardedAdsInfo(), R"({"loaded":false})"); },
         "a.a.Rewarded.getRewardedAdsInfo(activity)"},
        {"loadRewarded", [&] { video->loadRewarded("ca-app-pub-1/2"); },
         R"(a.a.Rewarded.loadRewarded(activity, "ca-app-pub-1/2"))"},
        {"loadRewarded without a unit id", [&] { video->loadRewarded(std::nullopt); },
         "a.a.Rewarded.loadRewarded(activity, null)"},
        {"loadAndShowRewarded", [&] { video->loadAndShowRewarded("ca-app-pub-1/2"); },
         R"(a.a.Rewarded.loadAndShowRewarded(activity, "ca-app-pub-1/2"))"},
        {"showRewarded", [&] { video->showRewarded(); }, "a.a.Rewarded.showRewarded(activity)"},
    };
    int handedOver = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        c.call();
        // An empty text becomes an empty list rather than a list holding one empty string, so the
        // showTest rows demand that nothing was recorded. Each row compares only its own calls, as
        // the record is taken after every one.
        const std::vector<std::string> expected =
            *c.recorded ? std::vector<std::string>{c.recorded} : std::vector<std::string>{};
        EXPECT_EQ(takeCalls(), expected);
        // Counts rows by the lower-case word in the expected text; "setAdListener" alone does not
        // match because of its capital L. With this table the count is 5: start, init,
        // setAdListener twice and setRewardedVideoListener. A new row that passes a listener is
        // counted without further change, but an argument containing that word would be counted as
        // well.
        if (std::string(c.recorded).find("listener") != std::string::npos) ++handedOver;
    }
    // Every call that hands a listener over hands over a new one.
    EXPECT_EQ(listenersSeen(), handedOver);
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// The fixture's banner client was made before the replacement and still passes the first activity,
// while one made afterwards passes "activity 2". Code that must reach the new activity therefore
// needs a new client.
TEST_F(AndroidClientsCalls, AClientKeepsTheActivityItWasMadeWith) {
    control("replaceActivity", {}); // as when the phone makes the activity anew
    AndroidBannerAdClient later;
    banner->hideBanner();
    later.hideBanner();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.a.AdConfig.hideBanner(activity)",
                                                     "a.a.AdConfig.hideBanner(activity 2)"}));
}

TEST_F(AndroidClientsCalls, WithoutAnActivityOnlyTheCallsThatNeedNoneAreMade) {
    control("dropActivity", {});
    // New clients are needed here: those of the fixture were made while there was an activity and
    // would go on using it.
    AndroidSDKClient sdk2(heard);
    AndroidInterstitialAdClient ads2(heard);
    sdk2.startSDK();
    sdk2.getMoreApp();
    EXPECT_FALSE(sdk2.isExitAdLoaded());
    ads2.setAdListener();
    ads2.loadAds("game_over");
    ads2.addDeviceTest("x");
    // Of the six calls, startSDK, getMoreApp and loadAds take an activity and leave no record. The
    // other three take none and go through as usual, in the order they were made.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a.a.AdConfig.isExitAdLoaded()",
                                                     "a.a.AdConfig.setAdListener(listener a.a.AdsListener)",
                                                     R"(com.facebook.ads.AdSettings.addTestDevice("x"))"}));
    // Two clients and three skipped calls still give a single error, so the missing activity is
    // reported once and not per call.
    EXPECT_EQ(errorsWith("no current activity"), 1u);
}

} // namespace
} // namespace game
