/*
 * Runs a level over an ad network that follows a script and checks how deaths, video offers,
 * interstitials and banners steer its popups. start() installs the script and loads the level,
 * kill() plays a death to its end, and taps or direct calls then answer the revive prompt. The
 * network's load and show counters run on through all of this, so a test saves a value before the
 * step it checks and compares the difference.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/InputManager.h"
#include "tests/services/ads/AdsFixture.h"

namespace game {
namespace {

using platform::AdKind;
using Watch = platform::ScriptedAds::Watch;

/// The level's ads over the scripted network, in the playground with every hazard.
class LevelAds : public testing::AdsPlayground {
protected:
    void SetUp() override {
        AdsPlayground::SetUp();
        InputManager::fire = false;
    }
    // The network goes in before the scene loads, so the level's first ad requests already meet
    // the script.
    void start(const platform::ScriptedAds& script) {
        useNetwork(script);
        load("play/characters");
        frames(3); // the handler's video has loaded
    }
    InputManager& level() { return *InputManager::IM; }
    bool shown(const std::string& popup) { return object(popup).activeSelf(); }
    /// Puts a character in a pool and lets its death play out.
    void kill(const char* who, const char* pool) {
        // Compared with its value from before, so a later death in the same level is waited for
        // too. A failed ASSERT below leaves just this helper, not the calling test.
        const int deaths = level().deaths();
        place(who, {position(pool).x, position(pool).y + 1.5f});
        ASSERT_TRUE(framesUntil(240, [&] { return level().deaths() > deaths; })) << "the death clip never ended";
    }
    // Three things must agree: the static movement flag, an enabled collider and a body that is
    // not kinematic. A revive that restored just one of them would still read as dead.
    bool alive(const char* who) {
        const bool flag = std::string(who) == "fire" ? FireController::canMove : IceController::canMove;
        return flag && component<engine::Collider>(who).enabled() && !component<engine::Rigidbody2D>(who).isKinematic();
    }
    platform::ScriptedAds watching(Watch watch, platform::RewardOrder order = platform::RewardOrder::RewardedFirst) {
        platform::ScriptedAds s = filling();
        s.watch = {watch};
        s.rewardOrder = order;
        return s;
    }
};

TEST_F(LevelAds, AWatchedVideoRevivesBothCharactersAndTheLevelPlaysOn) {
    struct Case {
        const char* who;
        const char* pool;
        platform::RewardOrder order;
    } cases[] = {
        {"ice", "firePool", platform::RewardOrder::RewardedFirst},
        {"fire", "water", platform::RewardOrder::RewardedFirst}, // time stood still meanwhile
        {"ice", "blackPool", platform::RewardOrder::ClosedFirst}, // the reward after the close still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " in " + c.pool);
        start(watching(Watch::Reward, c.order));
        kill(c.who, c.pool);
        EXPECT_TRUE(shown("popHS"));
        EXPECT_FALSE(shown("popGO"));
        // Read after the death and before the tap, so the request made when the level started is
        // not counted as the next video.
        const int videoLoads = counts().loads(AdKind::Rewarded);

        tap("btnYes");
        frames(2);
        EXPECT_TRUE(network->coversScreen());
        EXPECT_TRUE(engine.input().suspended()) << "the level hears no input under the video";
        // Stops in the very frame the video uncovers the screen: the character must still be dead
        // there, and both must be alive one frame later.
        ASSERT_TRUE(framesUntil(30, [&] { return !network->coversScreen(); }));
        EXPECT_FALSE(alive(c.who)) << "the revive waits a frame";
        frames(1);
        EXPECT_TRUE(alive("fire"));
        EXPECT_TRUE(alive("ice"));
        EXPECT_FALSE(shown("popHS"));
        EXPECT_FALSE(shown("popGO"));
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        EXPECT_FALSE(engine.input().suspended());
        EXPECT_EQ(counts().loads(AdKind::Rewarded), videoLoads + 1) << "the next video is asked for";

        // Playing again: the character in control walks.
        InputManager::fire = std::string(c.who) == "fire";
        // Moving more than 0.5 to the left shows that input, time and physics run again, not just
        // that the flags were restored.
        const float x = position(c.who).x;
        hold("btnA");
        frames(30);
        lift("btnA");
        frames(1);
        EXPECT_LT(position(c.who).x, x - 0.5f);
    }
}

TEST_F(LevelAds, AVideoClosedEarlyEndsTheGameAFrameLater) {
    start(watching(Watch::CloseEarly));
    kill("ice", "firePool");
    tap("btnYes");
    frames(1);
    ASSERT_TRUE(framesUntil(30, [&] { return !network->coversScreen(); }));
    EXPECT_TRUE(shown("popHS")) << "a frame later, not at once";
    frames(1);
    EXPECT_TRUE(shown("popGO"));
    EXPECT_FALSE(shown("popHS"));
    EXPECT_FALSE(alive("ice"));
    frames(30);
    EXPECT_TRUE(shown("popGO")) << "nothing revives later";
}

TEST_F(LevelAds, WithoutAVideoADeathEndsTheGameAndAsksForOne) {
    platform::ScriptedAds script = filling();
    script.rewarded = {{false, "No fill"}};
    start(script);
    // Taken after start(), so the request that got no fill is already counted and the extra one
    // comes from the death.
    const int videoLoads = counts().loads(AdKind::Rewarded);
    kill("ice", "firePool");
    EXPECT_TRUE(shown("popGO"));
    EXPECT_FALSE(shown("popHS"));
    EXPECT_EQ(counts().loads(AdKind::Rewarded), videoLoads + 1);
}

TEST_F(LevelAds, AcceptingTwiceSubscribesTheVideosHandlersOnce) {
    start(watching(Watch::Reward));
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        kill("ice", "firePool");
        ASSERT_TRUE(shown("popHS"));
        const int videoLoads = counts().loads(AdKind::Rewarded);
        // Both calls come before the video can end. Were the reward handler subscribed at each
        // call, one reward would run it twice and ask for two videos; the loop's second pass also
        // catches a handler left over from the first revive.
        level().yesHoiSinh();
        level().yesHoiSinh(); // a double tap
        ASSERT_TRUE(framesUntil(40, [&] { return alive("ice"); }));
        frames(3);
        EXPECT_EQ(counts().loads(AdKind::Rewarded), videoLoads + 1) << "one reward handled, once";
        place("ice", {position("ice").x - 3.0f, position("ice").y}); // back on the ground, away from the pool
        frames(5);
    }
}

TEST_F(LevelAds, TheSecondDeathFindsThePromptShowingAndChangesNothing) {
    start(filling());
    kill("ice", "firePool");
    ASSERT_TRUE(shown("popHS"));
    level().die();
    EXPECT_TRUE(shown("popHS"));
    EXPECT_FALSE(shown("popGO"));
}

TEST_F(LevelAds, DecliningShowsTheGameOverInterstitialWhenItHasLoadedThenTheGameOver) {
    // Chosen before start(), because the interstitial is asked for as the level starts. With the
    // logging clients isLoadGo stays false and declining ends the game at once.
    SDKClientFactory::family = SdkClientFamily::AdNetwork;
    start(filling());
    ASSERT_TRUE(level().isLoadGo) << "the \"game_over\" interstitial loaded at start";
    kill("ice", "firePool");
    const int shows = counts().shows(AdKind::Interstitial);
    tap("btnNo");
    frames(1);
    EXPECT_EQ(counts().shows(AdKind::Interstitial), shows + 2) << "the handler's and the service's";
    EXPECT_FALSE(level().isLoadGo);
    EXPECT_TRUE(shown("popHS")) << "the popups wait for the interstitial";
    EXPECT_FALSE(shown("popGO"));
    ASSERT_TRUE(framesUntil(60, [&] { return shown("popGO"); }));
    EXPECT_FALSE(shown("popHS"));
}

TEST_F(LevelAds, OnlyTheGameOverPlacementTouchesThePopups) {
    SDKClientFactory::family = SdkClientFamily::AdNetwork;
    start(filling());
    // Cleared by hand because the load at start sets it; otherwise a wrong reaction to the
    // "win_game" event could not be seen.
    level().isLoadGo = false;
    level().HandleAdLoaded(nullptr, AdListenerEventAgr{"", "win_game", ""});
    EXPECT_FALSE(level().isLoadGo);
    kill("ice", "firePool");
    level().HandleAdDismissed(nullptr, AdListenerEventAgr{"", "win_game", ""});
    EXPECT_TRUE(shown("popHS"));
    EXPECT_FALSE(shown("popGO"));
    level().HandleAdError(nullptr, AdListenerEventAgr{"", "game_over", "No fill"});
    EXPECT_FALSE(shown("popGO")) << "an error changes nothing";
}

TEST_F(LevelAds, DecliningWithNoInterstitialEndsTheGameAtOnce) {
    start(filling()); // the logging clients: no "game_over" interstitial ever loads
    ASSERT_FALSE(level().isLoadGo);
    kill("ice", "firePool");
    const int shows = counts().shows(AdKind::Interstitial);
    tap("btnNo");
    frames(1);
    EXPECT_TRUE(shown("popGO"));
    EXPECT_FALSE(shown("popHS"));
    EXPECT_EQ(counts().shows(AdKind::Interstitial), shows);
}

TEST_F(LevelAds, TheBannerShowsFromTheFourthIndexAndWinGameGoesUpToTheFirstEasyLevel) {
    std::vector<engine::SceneEntry> list;
    // The indexes share one small scene, as just the number matters here. The successor of each
    // case is listed too, because btnNext() goes to index + 1: 5 follows 4 and 23 follows 22.
    for (int index : {2, 3, 4, 5, 21, 22, 23}) list.push_back({index, "n" + std::to_string(index), "scenes/play/win.tmj"});
    engine.scenes().setSceneList(list);
    // Searches from a line count saved before the step, so a line logged by an earlier case cannot
    // satisfy a later one.
    auto loggedSince = [&](std::size_t from, const std::string& line) {
        const auto lines = engine.log().lines();
        return std::find(lines.begin() + static_cast<long>(from), lines.end(), line) != lines.end();
    };
    const struct {
        int index;
        bool banner;
        bool winAd; // going on asks for the "win_game" interstitial
    } cases[] = {{2, false, true}, {3, false, true}, {4, true, true}, {21, true, true}, {22, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        std::size_t from = engine.log().lines().size();
        load("n" + std::to_string(c.index));
        ASSERT_EQ(level().levelindex, c.index);
        // One of these two lines is expected per load and the other must be absent: hide at index
        // 3, show at index 4.
        EXPECT_EQ(loggedSince(from, "I Show Banner Ads with activity, position = 2"), c.banner);
        EXPECT_EQ(loggedSince(from, "I Dummy Hide Banner"), !c.banner);
        from = engine.log().lines().size();
        level().btnNext();
        EXPECT_EQ(loggedSince(from, "I Dummy load & show ad with activity, param = win_game"), c.winAd);
        frames(1);
        EXPECT_EQ(engine.scenes().activeBuildIndex(), c.index + 1); // from the last normal level, the first easy one
    }
}

TEST_F(LevelAds, HomeShowsTheHandlersInterstitial) {
    start(filling());
    const int shows = counts().shows(AdKind::Interstitial);
    level().btnHome();
    EXPECT_EQ(counts().shows(AdKind::Interstitial), shows + 1);
}

} // namespace
} // namespace game
