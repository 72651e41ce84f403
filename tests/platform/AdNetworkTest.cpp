#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/LocalAdNetwork.h"
#include "platform/ScriptedAdNetwork.h"

namespace platform {
namespace {

constexpr const char* kUnit = "ca-app-pub-4821937365012846/6619842035";
constexpr float kFrame = 1.0f / 60.0f;

/// Every event of one ad object, in order.
struct Heard {
    std::vector<std::string> events;
    void watch(InterstitialAd& ad) {
        ad.onLoaded.subscribe([this] { events.push_back("loaded"); });
        ad.onFailedToLoad.subscribe([this](const std::string& m) { events.push_back("failed: " + m); });
        ad.onOpening.subscribe([this] { events.push_back("opening"); });
        ad.onClosed.subscribe([this] { events.push_back("closed"); });
    }
    void watch(RewardedVideoAd& ad) {
        ad.onLoaded.subscribe([this] { events.push_back("loaded"); });
        ad.onFailedToLoad.subscribe([this](const std::string& m) { events.push_back("failed: " + m); });
        ad.onRewarded.subscribe([this](const Reward&) { events.push_back("rewarded"); });
        ad.onClosed.subscribe([this] { events.push_back("closed"); });
    }
};

std::shared_ptr<ScriptedAdNetwork> scripted(ScriptedAds script) {
    auto network = ScriptedAdNetwork::create(std::move(script));
    network->initialize("ca-app-pub-4821937365012846~3057719264");
    return network;
}

ScriptedAds filling() {
    ScriptedAds s;
    s.banner = s.interstitial = s.rewarded = {{true, ""}};
    s.showFrames = 3;
    return s;
}

void frames(SimulatedAdNetwork& network, int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) network.advance(seconds);
}

TEST(AdNetwork, ALoadAnswersOnALaterFrameAndAnInterstitialShowsOnce) {
    auto network = scripted(filling());
    auto ad = network->createInterstitial(kUnit);
    Heard heard;
    heard.watch(*ad);
    ad->show(); // not loaded: nothing
    ad->load({});
    EXPECT_TRUE(heard.events.empty()) << "never inside the call";
    frames(*network, 1); // the same frame's advance: not yet
    EXPECT_FALSE(ad->isLoaded());
    frames(*network, 1);
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_FALSE(ad->isLoaded()) << "used up by the show";
    EXPECT_TRUE(network->coversScreen());
    frames(*network, 4);
    EXPECT_FALSE(network->coversScreen());
    ad->load({});
    ad->show();
    frames(*network, 4);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_EQ(network->counts().shows(AdKind::Interstitial), 1);
}

TEST(AdNetwork, LoadsEndAsScriptedAndTheLastAnswerRepeats) {
    ScriptedAds script = filling();
    script.interstitial = {{false, "Network error"}, {true, ""}};
    script.loadFrames = 3;
    auto network = scripted(script);
    std::vector<std::string> outcomes;
    for (int i = 0; i < 3; ++i) {
        auto ad = network->createInterstitial(kUnit);
        Heard heard;
        heard.watch(*ad);
        ad->load({});
        frames(*network, 3);
        EXPECT_TRUE(heard.events.empty()) << "three frames after the request, not two";
        frames(*network, 1);
        outcomes.insert(outcomes.end(), heard.events.begin(), heard.events.end());
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed: Network error", "loaded", "loaded"}));
}

TEST(AdNetwork, NothingFillsBeforeInitialisationOrForAnEmptyUnit) {
    auto network = ScriptedAdNetwork::create(filling());
    Heard early;
    auto ad = network->createInterstitial(kUnit);
    early.watch(*ad);
    ad->load({});
    frames(*network, 2);
    network->initialize("app");
    Heard unitless;
    auto blank = network->createInterstitial("");
    unitless.watch(*blank);
    blank->load({});
    frames(*network, 2);
    EXPECT_EQ(early.events, std::vector<std::string>{"failed: the ad network has not been initialised"});
    EXPECT_EQ(unitless.events, std::vector<std::string>{"failed: no ad unit id"});
}

TEST(AdNetwork, TheRewardedVideoRewardsAsScriptedInTheConfiguredOrder) {
    struct Case {
        ScriptedAds::Watch watch;
        RewardOrder order;
        std::vector<std::string> events;
    } cases[] = {
        {ScriptedAds::Watch::Reward, RewardOrder::RewardedFirst, {"loaded", "rewarded", "closed"}},
        {ScriptedAds::Watch::Reward, RewardOrder::ClosedFirst, {"loaded", "closed", "rewarded"}},
        {ScriptedAds::Watch::CloseEarly, RewardOrder::RewardedFirst, {"loaded", "closed"}},
    };
    for (const Case& c : cases) {
        ScriptedAds script = filling();
        script.watch = {c.watch};
        script.rewardOrder = c.order;
        auto network = scripted(script);
        RewardedVideoAd& video = network->rewardedVideo();
        EXPECT_EQ(&video, &network->rewardedVideo()) << "one video for the application";
        Heard heard;
        heard.watch(video);
        video.load({}, kUnit);
        frames(*network, 2);
        video.show();
        frames(*network, 5);
        EXPECT_EQ(heard.events, c.events);
        EXPECT_FALSE(video.isLoaded());
        video.load({}, kUnit);
        frames(*network, 2);
        EXPECT_TRUE(video.isLoaded()) << "loads again after a show";
    }
}

TEST(AdNetwork, FullScreenAdsShowOneAtATimeAndADroppedOneStillClosesWithItsEvents) {
    auto network = scripted(filling());
    auto first = network->createInterstitial(kUnit);
    auto second = network->createInterstitial(kUnit);
    Heard heardFirst;
    Heard heardSecond;
    heardFirst.watch(*first);
    heardSecond.watch(*second);
    first->load({});
    second->load({});
    frames(*network, 2);
    first->show();
    second->show();
    first.reset(); // its owner asks for a new one at once, as the ad handlers do
    frames(*network, 4);
    EXPECT_EQ(heardFirst.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_EQ(heardSecond.events, std::vector<std::string>{"loaded"}) << "waits for the first to close";
    EXPECT_TRUE(network->coversScreen());
    frames(*network, 4);
    EXPECT_EQ(heardSecond.events.back(), "closed");
    EXPECT_FALSE(network->coversScreen());
}

TEST(LocalAdNetwork, LoadsTakeTheirDelayFillAtTheirRateAndThePlayerCloses) {
    LocalAdSettings settings;
    settings.loadDelay = 0.5f;
    settings.videoSeconds = 3.0f;
    auto network = LocalAdNetwork::create(settings);
    network->initialize("app");
    auto ad = network->createInterstitial(kUnit);
    ad->load({});
    frames(*network, 30); // half a second counts from the next frame
    EXPECT_FALSE(ad->isLoaded());
    frames(*network, 2);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    frames(*network, 60); // opening, then just under two seconds
    network->closeFullScreen();
    frames(*network, 1);
    ASSERT_TRUE(network->coversScreen()) << "the close button shows after two seconds";
    EXPECT_FALSE(network->screen().fullScreen->closable);
    frames(*network, 61);
    EXPECT_TRUE(network->screen().fullScreen->closable);
    network->closeFullScreen();
    frames(*network, 1);
    EXPECT_FALSE(network->coversScreen());

    // A video closed early earns nothing; watched to the end, it rewards.
    Heard heard;
    heard.watch(network->rewardedVideo());
    for (int watched : {60, 200}) {
        network->rewardedVideo().load({}, kUnit);
        frames(*network, 40);
        network->rewardedVideo().show();
        frames(*network, watched);
        network->closeFullScreen();
        frames(*network, 1);
    }
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "closed", "loaded", "rewarded", "closed"}));

    LocalAdSettings never;
    never.fillRate = 0.0;
    auto empty = LocalAdNetwork::create(never);
    empty->initialize("app");
    Heard unfilled;
    auto none = empty->createInterstitial(kUnit);
    unfilled.watch(*none);
    none->load({});
    frames(*empty, 60);
    EXPECT_EQ(unfilled.events, std::vector<std::string>{"failed: No fill"});
}

TEST(ScriptedAds, ReadsTheScriptsAnswersAndRefusesWhatItCannotUse) {
    std::string error;
    const auto script = ScriptedAds::parse(nlohmann::json::parse(R"({"interstitial": ["fill", "fail:Timeout"],
        "rewarded": ["fail"], "watch": ["close", "reward"], "load_frames": 2, "show_frames": 5,
        "reward_order": "closed_first"})"),
                                           error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->interstitial[0].fills);
    EXPECT_EQ(script->interstitial[1].message, "Timeout");
    EXPECT_EQ(script->rewarded[0].message, "No fill");
    EXPECT_FALSE(script->banner[0].fills) << "unset: nothing fills";
    EXPECT_EQ(script->watch, (std::vector<ScriptedAds::Watch>{ScriptedAds::Watch::CloseEarly, ScriptedAds::Watch::Reward}));
    EXPECT_EQ(script->loadFrames, 2);
    EXPECT_EQ(script->rewardOrder, RewardOrder::ClosedFirst);

    for (const char* bad : {R"([])", R"({"interstitial": []})", R"({"interstitial": ["full"]})",
                            R"({"watch": ["skip"]})", R"({"load_frames": 0})", R"({"show_frames": 1.5})",
                            R"({"reward_order": "random"})", R"({"rewarded_video": ["fill"]})"}) {
        error.clear();
        EXPECT_FALSE(ScriptedAds::parse(nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
} // namespace platform
