/*
 * Runs the network-backed clients against a scripted ad network whose loads and shows have
 * outcomes fixed in advance. Time moves only through frames(), which drains the main thread queue
 * and then advances the network, so a test issues calls, runs some frames and compares the events
 * its listener noted. The network is found through the global platform object and has to be
 * installed with use() before a client works with it. The last test covers the factory, which
 * picks the client family from the configuration.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "platform/Platform.h"
#include "platform/ScriptedAdNetwork.h"
#include "services/sdk/LoggingClients.h"
#include "services/sdk/NetworkClients.h"
#include "services/sdk/SDKClientFactory.h"

namespace game {
namespace {

using platform::AdKind;

// Writes interstitial and rewarded callbacks into one list of texts, so a comparison checks their
// order and number as well as their content.
struct AdEvents final : IAdListener, RAdListener {
    std::vector<std::string> events;
    void onLoaded(const std::string& p) override { events.push_back("loaded " + p); }
    void onError(const std::string& p, const std::string& e) override { events.push_back("error " + p + ": " + e); }
    void onDismissed(const std::string& p) override { events.push_back("dismissed " + p); }
    void onRewarded() override { events.push_back("rewarded"); }
    void onRewardedVideoAdFailedToLoad(const std::string& p) override { events.push_back("video failed " + p); }
    void onRewardedVideoAdLoaded() override { events.push_back("video loaded"); }
    void onVideoCloseWithOutRewarded() override { events.push_back("closed without reward"); }
};

class NetworkClients : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEchoToStderr(false);
        // The queue is drained from the test itself, so the test's thread has to be adopted as the
        // game's main thread first.
        engine::MainThreadQueue::game().adoptCallingThread();
        // Only interstitial and banner ids are configured here. The rewarded id is passed with
        // each load call.
        platform::current().config = platform::GameConfig(nlohmann::json::parse(
            R"({"ads": {"interstitial_id": "ca-app-pub-4821937365012846/6619842035",
                        "smart_banner_id": "ca-app-pub-4821937365012846/5290617348"}})"));
        use(fill());
    }
    void TearDown() override { platform::resetToStandIns(); }
    // A script in which every kind of ad loads. The pair holds success and an error text: {false,
    // "Timeout"} in a test below reaches the listener as "error Time_ads: Timeout".
    static platform::ScriptedAds fill() {
        platform::ScriptedAds s;
        s.banner = s.interstitial = s.rewarded = {{true, ""}};
        s.showFrames = 2;
        return s;
    }
    // Replaces the current network with a fresh one, so creation and show counts start again. It
    // is initialized before it is published to the platform.
    void use(const platform::ScriptedAds& script) {
        network = platform::ScriptedAdNetwork::create(script);
        network->initialize("app");
        platform::current().ads = network;
    }
    /// Frames of the game loop: queued work first, then the network.
    void frames(int n) {
        // Work queued during an advance waits for the drain of the next turn, and what the last
        // turn queues stays in the queue. That is why the tests run more than one frame before
        // looking for events.
        for (int i = 0; i < n; ++i) {
            engine::MainThreadQueue::game().drain();
            network->advance(1.0f / 60.0f);
        }
    }

    engine::Log log;
    AdEvents heard;
    std::shared_ptr<platform::ScriptedAdNetwork> network;
};

TEST_F(NetworkClients, PlacementsLoadShowAndReportUnderTheirNames) {
    NetworkInterstitialAdClient client(heard);
    // This load does create an ad, but its result goes unheard because no listener is set yet.
    client.loadAds("before_listener");
    frames(2);
    EXPECT_TRUE(heard.events.empty()) << "nothing is heard before setAdListener";
    client.setAdListener();
    client.loadAds("game_over");
    client.loadAds("game_over"); // already loading
    client.showAds("win_game");  // nothing loaded under it
    frames(2);
    // Two ads: one for before_listener and one for game_over. The repeated load and the show of
    // the unloaded win_game create none.
    EXPECT_EQ(network->counts().created(AdKind::Interstitial), 2);
    client.showAds("game_over");
    frames(4);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded game_over", "dismissed game_over"}));

    // The lambda is called on the spot to build a changed copy of the default script. The client
    // is kept while the network under it is replaced.
    use([] {
        auto s = fill();
        s.interstitial = {{false, "Timeout"}};
        return s;
    }());
    heard.events.clear();
    client.setAdListener(); // a new network starts afresh
    client.loadAds();
    frames(2);
    // A load without a placement name reports under Time_ads.
    EXPECT_EQ(heard.events, std::vector<std::string>{"error Time_ads: Timeout"});
}

TEST_F(NetworkClients, ALoadAndShowOutlivesTheClientThatAskedForIt) {
    {
        // The inner scope destroys the client before a single frame has run, so the load finishes
        // and the ad is shown with no client left. The listener object itself is still alive, so a
        // wrongly delivered event would appear in it.
        NetworkInterstitialAdClient client(heard);
        client.setAdListener();
        client.loadAndShowAds("win_game");
    } // the level is left at once, as the next control does
    frames(3);
    EXPECT_EQ(network->counts().shows(AdKind::Interstitial), 1);
    frames(4);
    EXPECT_TRUE(heard.events.empty()) << "no listener of a client that has gone";
}

TEST_F(NetworkClients, TheVideoRewardsOrReportsAnEarlyCloseWhateverTheOrderOfItsEvents) {
    // With ClosedFirst the close arrives before the reward, yet a watched video must still report
    // only "rewarded". The client therefore cannot treat the close alone as an early exit. Only
    // the CloseEarly case may report "closed without reward".
    struct Case {
        platform::ScriptedAds::Watch watch;
        platform::RewardOrder order;
        std::vector<std::string> events;
    } cases[] = {
        {platform::ScriptedAds::Watch::Reward, platform::RewardOrder::RewardedFirst, {"video loaded", "rewarded"}},
        {platform::ScriptedAds::Watch::Reward, platform::RewardOrder::ClosedFirst, {"video loaded", "rewarded"}},
        {platform::ScriptedAds::Watch::CloseEarly, platform::RewardOrder::ClosedFirst,
         {"video loaded", "closed without reward"}},
    };
    for (const Case& c : cases) {
        auto script = fill();
        script.watch = {c.watch};
        script.rewardOrder = c.order;
        // Installed before the client is built, so each case has its own network and the show
        // count below is 1 each time.
        use(script);
        AdEvents video;
        NetworkRewardedAdClient client(video);
        client.setRewardedVideoListener();
        client.loadAndShowRewarded(std::string("ca-unit"));
        frames(8);
        EXPECT_EQ(video.events, c.events);
        EXPECT_EQ(network->counts().shows(AdKind::Rewarded), 1);
    }
    AdEvents missing;
    use([] {
        auto s = fill();
        s.rewarded = {{false, "No fill"}};
        return s;
    }());
    NetworkRewardedAdClient client(missing);
    client.setRewardedVideoListener();
    client.loadRewarded(std::nullopt);
    frames(2);
    // The text is not the scripted "No fill", which shows that the missing id was reported in its
    // own right and not as a failed network load.
    EXPECT_EQ(missing.events, std::vector<std::string>{"video failed no ad unit id"});
}

TEST_F(NetworkClients, TheBannerShowsAtItsPositionUntilHidden) {
    NetworkBannerAdClient client;
    client.showBanner(2);
    frames(2);
    ASSERT_EQ(network->screen().banners.size(), 1u);
    // Position 2 means top and position 1, further down, means bottom.
    EXPECT_EQ(network->screen().banners[0].position, platform::AdPosition::Top);
    client.hideBanner();
    // Checked without running a frame: hiding takes effect at once, whereas showing is given two
    // frames.
    EXPECT_TRUE(network->screen().banners.empty());
    client.showBanner(1);
    frames(2);
    ASSERT_EQ(network->screen().banners.size(), 1u);
    EXPECT_EQ(network->screen().banners[0].position, platform::AdPosition::Bottom);
}

TEST_F(NetworkClients, TheFactoryMakesTheConfiguredFamily) {
    AdEvents listener;
    const struct {
        const char* config;
        bool network;
        bool logsError;
    } cases[] = {
        {R"({})", false, false},
        {R"({"sdk": {"clients": "adnetwork"}})", true, false},
        {R"({"sdk": {"clients": "logging"}})", false, false},
        {R"({"sdk": {"clients": "plugin"}})", false, true},
    };
    for (const auto& c : cases) {
        // Set to the other family before each case, so the rows expecting logging clients prove
        // that configure really changes the value. This covers both the empty configuration and
        // the unknown name "plugin", which also logs an error.
        SDKClientFactory::family = SdkClientFamily::AdNetwork;
        const std::size_t before = log.lines().size();
        SDKClientFactory::configure(platform::GameConfig(nlohmann::json::parse(c.config)), log);
        EXPECT_EQ(log.lines().size() > before, c.logsError) << c.config;
        auto ads = SDKClientFactory::GetIAdClient(listener);
        auto video = SDKClientFactory::GetRewardedAdClient(listener);
        auto banner = SDKClientFactory::GetIAdBannerClient();
        // The cast gives null for a client of another class, so comparing with null tells which
        // family was made.
        EXPECT_EQ(dynamic_cast<NetworkInterstitialAdClient*>(ads.get()) != nullptr, c.network) << c.config;
        EXPECT_EQ(dynamic_cast<NetworkRewardedAdClient*>(video.get()) != nullptr, c.network) << c.config;
        EXPECT_EQ(dynamic_cast<NetworkBannerAdClient*>(banner.get()) != nullptr, c.network) << c.config;
        // The first client is still alive, so a different address proves a second object.
        EXPECT_NE(SDKClientFactory::GetIAdClient(listener), ads) << "a new client every time";
    }
    // The family is static and would otherwise carry the last case's value into later tests.
    SDKClientFactory::family = SdkClientFamily::Logging;
}

} // namespace
} // namespace game
