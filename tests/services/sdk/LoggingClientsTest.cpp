/*
 * Checks the Dummy clients, which answer calls by writing a log line and returning empty or false
 * results. One ordered table both creates the clients and calls them, and after each row the log
 * must have grown by exactly one line with the exact text. A shared listener turns any callback
 * into a test failure. Reading the rewarded info writes no line, so it is checked after the table.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "services/sdk/LoggingClients.h"

namespace game {
namespace {

/// Fails the test on any call: the logging clients never call back.
struct Silent final : ISDKListener, IAdListener, RAdListener {
    // One object implements all three listener interfaces, so it can be given to each client that
    // takes a listener. ADD_FAILURE does not stop the test, so several stray callbacks would each
    // be reported.
    void onFinish(int, const std::string&) override { ADD_FAILURE() << "called back"; }
    void onLoaded(const std::string&) override { ADD_FAILURE() << "called back"; }
    void onError(const std::string&, const std::string&) override { ADD_FAILURE() << "called back"; }
    void onDismissed(const std::string&) override { ADD_FAILURE() << "called back"; }
    void onRewarded() override { ADD_FAILURE() << "called back"; }
    void onRewardedVideoAdFailedToLoad(const std::string&) override { ADD_FAILURE() << "called back"; }
    void onRewardedVideoAdLoaded() override { ADD_FAILURE() << "called back"; }
    void onVideoCloseWithOutRewarded() override { ADD_FAILURE() << "called back"; }
};

TEST(LoggingClients, EachCallWritesItsOneLineAndNothingElse) {
    // The clients are not given this log, but their lines are read from it, so it has to exist
    // before the first row runs.
    engine::Log log;
    log.setEchoToStderr(false);
    // Declared before the client pointers and therefore destroyed after them, which keeps a
    // listener reference inside a client valid.
    Silent listener;
    // The pointers start out null and are filled by rows of the table, because creating a client
    // is itself a call that must write one line. A row moved above the one that creates its client
    // would dereference null.
    std::unique_ptr<DummyClient> sdk;
    std::unique_ptr<DummyAdClient> ads;
    std::unique_ptr<DummyBannerAdClient> banner;
    std::unique_ptr<DummyRewardedAdClient> video;
    // The texts are compared character by character, including the double space in "rate_app  5"
    // and the trailing space after Time_ads in the load line, which the show line lacks. The
    // initSDK line contains none of the three arguments, so the row would fail if a key were
    // written to the log. An absent rewarded id leaves nothing after "id = ".
    const struct {
        std::function<void()> call;
        const char* line;
    } table[] = {
        {[&] { sdk = std::make_unique<DummyClient>(listener); }, "Created DummyClient"},
        {[&] { sdk->startSDK(); }, "Dummy start SDK"},
        {[&] { sdk->initSDK("SECRETANALYTICSKEY01", "1:2:android:3", "SECRET-API-KEY"); }, "Dummy init SDK"},
        {[&] { sdk->initializeAppX("a", "b", "c", "d", "e"); }, "Dummy initialize tracking"},
        {[&] { sdk->logEvent("rate_app", "5"); }, "Dummy log event: rate_app  5"},
        {[&] { sdk->exitApp(); }, "Dummy exit App"},
        {[&] { sdk->showTest("x"); }, "Dummy show Test :  x"},
        {[&] { sdk->showExitAds(); }, "Dummy Show exit ads"},
        {[&] { sdk->loadExitAds(); }, "Dummy Load exit ads"},
        {[&] { EXPECT_FALSE(sdk->isExitAdLoaded()); }, "Dummy Load exit ads false !"},
        {[&] { EXPECT_EQ(sdk->getMoreApp(), ""); }, "Dummy Load data more app !"},
        {[&] { EXPECT_EQ(sdk->getRatingDialog(), ""); }, "Get Data to popup Rate !"},
        {[&] { sdk->setDefaultAds("p", "full", "id1", 1, 2, 3, 4, 5, 6); },
         "Dummy Set Ads Default With Param: p type: full ids: id1"},
        {[&] { sdk->setDefaultAdsAllParam("full", "id1", 1, 2, 3, 4, 5, 6); },
         "Dummy Set Ads Default With All Param- Type= full ids: id1"},
        {[&] { ads = std::make_unique<DummyAdClient>(listener); }, "Created DummyAdClient"},
        {[&] { ads->setAdListener(); }, "Dummy set ads listener"},
        {[&] { ads->loadAds("game_over"); }, "Dummy load ad with activity, param = game_over"},
        {[&] { ads->loadAds(); }, "Dummy load ad with activity, param = Time_ads "},
        {[&] { ads->loadAndShowAds("win_game"); }, "Dummy load & show ad with activity, param = win_game"},
        {[&] { ads->showAds("start_app"); }, "Dummy show ad with activity, param = start_app"},
        {[&] { ads->showAds(); }, "Dummy show ad with activity, param = Time_ads"},
        {[&] { ads->showTest("hello"); }, "Dummy hello"},
        {[&] { ads->addDeviceTest("ABC"); }, "Dummy add device test ABC"},
        {[&] { banner = std::make_unique<DummyBannerAdClient>(); }, "Created DummyBannerAdClient"},
        {[&] { banner->showBanner(2); }, "Show Banner Ads with activity, position = 2"},
        {[&] { banner->showBanner(-13); }, "Show Banner Ads with activity, position = -13"},
        {[&] { banner->hideBanner(); }, "Dummy Hide Banner"},
        {[&] { video = std::make_unique<DummyRewardedAdClient>(listener); }, "Created DummyRewardedClient"},
        {[&] { video->setRewardedVideoListener(); }, "Dummy set rewarded ads listener"},
        {[&] { video->showRewarded(); }, "Dummy show rewared ad with activity"},
        {[&] { video->loadRewarded("ca-1"); }, "Dummy load rewarded ad with activity, id = ca-1"},
        {[&] { video->loadRewarded(std::nullopt); }, "Dummy load rewarded ad with activity, id = "},
        {[&] { video->loadAndShowRewarded("ca-2"); }, "Dummy load & show rewarded ad with activity, id = ca-2"},
    };
    for (const auto& row : table) {
        const std::size_t before = log.lines().size();
        row.call();
        const auto lines = log.lines();
        // Stops the test at the first wrong count. It also guarantees at least one line, which the
        // call to back() below needs.
        ASSERT_EQ(lines.size(), before + 1) << row.line;
        // The table leaves out the level: information lines begin with "I ", error lines with "E
        // ".
        EXPECT_EQ(lines.back(), std::string("I ") + row.line);
    }
    const std::size_t before = log.lines().size();
    EXPECT_EQ(video->getRewardedAdsInfo(), "");
    EXPECT_EQ(log.lines().size(), before) << "the rewarded info is read silently";
}

} // namespace
} // namespace game
