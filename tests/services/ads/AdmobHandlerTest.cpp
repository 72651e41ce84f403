/*
 * Follows the AdmobHandler through start, scene changes and show requests, judging it by the
 * scripted network's counts of loads, shows and created ads. The fixture registers three empty
 * scenes and runs a few frames, so each test begins with a loaded interstitial and a loaded video.
 * A load needs a frame to finish, so the number of frames run between two calls decides whether
 * the second finds an ad. Counts belong to one network and start again when a test puts in a new
 * one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/services/ads/AdsFixture.h"

namespace game {
namespace {

using platform::AdKind;

class AdmobHandlerFlow : public testing::AdsPlayground {
protected:
    void SetUp() override {
        AdsPlayground::SetUp();
        // Builders that do nothing but succeed are enough, because the tests need only the change
        // of scene. Indices 0 and 1 must bring no interstitial, index 2 must.
        for (const char* name : {"splash", "menu", "level"}) {
            engine.scenes().registerScene(name, [](engine::Scene&, const engine::SceneEntry&, std::string&) { return true; });
        }
        engine.scenes().setSceneList({{0, "splash", ""}, {1, "menu", ""}, {2, "level", ""}});
        frames(3); // started; its first interstitial and video have loaded
    }
    /// Loads a scene at the end of this frame, as a control would.
    void loadAndRun(int index) {
        engine.scenes().loadScene(index);
        frames(1);
    }
};

TEST_F(AdmobHandlerFlow, StartsTheNetworkAndKeepsABannerAnInterstitialAndTheVideoLoading) {
    EXPECT_TRUE(network->initialized());
    EXPECT_EQ(network->appId(), "ca-app-pub-4821937365012846~3057719264");
    EXPECT_EQ(counts().loads(AdKind::Banner), 1) << "asked for, with the empty unit id it is configured with";
    EXPECT_TRUE(network->screen().banners.empty()) << "which no network fills";
    EXPECT_TRUE(handler().interstitial->isLoaded());
    EXPECT_TRUE(handler().rewardedVideo().isLoaded());
    EXPECT_EQ(AdmobHandler::instance.get(), &handler());
}

TEST_F(AdmobHandlerFlow, AnInterstitialFollowsEveryLevelLoadByOneFrameAndNeverTheSplashOrMenu) {
    loadAndRun(0);
    loadAndRun(1);
    // Spare frames, so that a show that merely came late would be noticed too.
    frames(5);
    EXPECT_EQ(counts().shows(AdKind::Interstitial), 0);
    EXPECT_EQ(counts().created(AdKind::Interstitial), 1);

    loadAndRun(2); // the level goes live at the end of this frame
    // Without this check a show in the very frame of the load would pass unnoticed, since the
    // count one frame later would be the same.
    EXPECT_EQ(counts().shows(AdKind::Interstitial), 0);
    frames(1);
    EXPECT_EQ(counts().shows(AdKind::Interstitial), 1);
    EXPECT_EQ(counts().created(AdKind::Interstitial), 2) << "a fresh one asked for at once";
    // The replacement was asked for in this same frame and needs another one to load.
    EXPECT_FALSE(handler().interstitial->isLoaded());
}

TEST_F(AdmobHandlerFlow, EveryShowAttemptReplacesTheInterstitialAndAMissingOneIsLogged) {
    auto first = handler().interstitial;
    handler().ShowInterstitial();
    handler().ShowInterstitial(); // the new one has not loaded yet: nothing shown, another asked for
    EXPECT_EQ(counts().shows(AdKind::Interstitial), 1);
    // One from the start and one for each of the two attempts, although only the first attempt had
    // an ad to show.
    EXPECT_EQ(counts().created(AdKind::Interstitial), 3);
    EXPECT_NE(handler().interstitial, first);

    handler().interstitial.reset();
    handler().ShowInterstitial();
    EXPECT_EQ(engine.log().lines().back(), "E AdmobHandler  method id : ShowInterstitial()");
    EXPECT_FALSE(handler().interstitial) << "no request without one";
}

TEST_F(AdmobHandlerFlow, RequestAdPrefersTheVideoAndAlwaysAsksForBothAgain) {
    struct Case {
        bool videoFills;
        bool interstitialFills;
        int videoShows;
        int interstitialShows;
    } cases[] = {{true, true, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}};
    // Each case gets a new network whose counts start at zero. In the second case the video is
    // missing, so the interstitial is shown instead; in the third neither has loaded and nothing
    // is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "video fills " << c.videoFills << ", interstitial fills " << c.interstitialFills);
        platform::ScriptedAds script = filling();
        // A list with one answer serves every load, so the ads asked for again by RequestAd turn
        // out the same way.
        script.rewarded = {{c.videoFills, "No fill"}};
        script.interstitial = {{c.interstitialFills, "No fill"}};
        useNetwork(script);
        network->initialize(handler().appId);
        handler().RequestInterstitialAd();
        handler().RequestRewardBasedVideo();
        frames(2);
        // Noted only now because the setup has already asked for ads, in useNetwork and in the
        // calls above. The checks count just what RequestAd adds.
        const int videoLoads = counts().loads(AdKind::Rewarded);
        const int interstitials = counts().created(AdKind::Interstitial);
        handler().RequestAd();
        EXPECT_EQ(counts().shows(AdKind::Rewarded), c.videoShows);
        EXPECT_EQ(counts().shows(AdKind::Interstitial), c.interstitialShows);
        EXPECT_EQ(counts().loads(AdKind::Rewarded), videoLoads + 1);
        EXPECT_EQ(counts().created(AdKind::Interstitial), interstitials + 1);
        // Lets an open ad, which lasts 10 frames, close before the next case replaces the network.
        frames(20);
    }
}

TEST_F(AdmobHandlerFlow, WithoutAValidApplicationIdNoAdIsAskedFor) {
    // The interstitial id has the usual form and only the application id is malformed, so the
    // missing requests must come from the latter.
    platform::current().config = platform::GameConfig(nlohmann::json::parse(
        R"({"ads": {"app_id": "ca-app-pub-12~34", "interstitial_id": "ca-app-pub-4821937365012846/6619842035"}})"));
    // Passing false leaves the network uninitialised and also keeps the handler already running
    // from asking it for ads, which would spoil the zero counts.
    useNetwork(filling(), false);
    // Added after the configuration was replaced, so that this handler starts with the malformed
    // id.
    engine.scenes().persistentScene().createObject("second").addComponent<AdmobHandler>();
    frames(2);
    EXPECT_FALSE(network->initialized());
    EXPECT_EQ(counts().loads(AdKind::Interstitial) + counts().loads(AdKind::Rewarded) + counts().loads(AdKind::Banner),
              0);
    EXPECT_FALSE(handler().interstitial);
}

} // namespace
} // namespace game
