/*
 * Checks the overlay that delays a scene change: showing it starts a countdown in real time, and
 * when that runs out it asks for the scene named in NextScenes. Each test loads a playground first
 * and then builds a hidden overlay inside it, because the overlay belongs to the active scene.
 * goToScene is tested both with an overlay and without one.
 */
#include <gtest/gtest.h>

#include "menus/LoadingScenesControll.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

class LoadingOverlay : public testing::Playground {
protected:
    LoadingScenesControll& overlay() {
        engine::GameObject& o = engine.scenes().activeScene().createObject("loading");
        // Hidden before the component is added, so the countdown cannot begin until a test shows
        // the object.
        o.setActive(false);
        auto& c = o.addComponent<LoadingScenesControll>();
        c.NextScenes = "lv0";
        return c;
    }
    std::string scene() { return engine.scenes().activeName(); }
};

TEST_F(LoadingOverlay, LoadsItsSceneFiveRealSecondsAfterItIsShownEvenWithTimeStopped) {
    load("play/win");
    LoadingScenesControll& loading = overlay();
    frames(30);
    EXPECT_EQ(scene(), "play/win") << "hidden, it waits for nothing";
    engine.time().setTimeScale(0.0f);
    // A value other than the full wait, so the check after showing proves that it was reset.
    loading.countTime = 1.0f;
    loading.gameObject().setActive(true);
    EXPECT_FLOAT_EQ(loading.countTime, LoadingScenesControll::kWait) << "each showing starts the wait again";
    frames(290);
    EXPECT_EQ(scene(), "play/win");
    // 290 frames are 4.833 s, which leaves about 0.167 s of the five.
    EXPECT_NEAR(loading.countTime, 5.0f - 290.0f / 60.0f, 1e-3f);
    frames(12);
    EXPECT_EQ(scene(), "lv0");
}

TEST_F(LoadingOverlay, AfterAskingItWaitsLongBeforeAskingAgainAndSkipLoadsAtOnce) {
    load("play/win");
    LoadingScenesControll& loading = overlay();
    loading.NextScenes = "no such scene"; // the load is refused, the overlay stays
    loading.gameObject().setActive(true);
    // Five frames past the wait: the refused request has been made once, and the countdown has
    // restarted from kAgain.
    frames(305);
    EXPECT_EQ(scene(), "play/win");
    EXPECT_GT(loading.countTime, LoadingScenesControll::kAgain - 1.0f);
    loading.NextScenes = "lv0";
    loading.Next();
    frames(1);
    EXPECT_EQ(scene(), "lv0");
}

TEST_F(LoadingOverlay, GoingToASceneTakesTheOverlayWhenThereIsOne) {
    load("play/win");
    goToScene(engine, nullptr, "lv0");
    frames(1);
    EXPECT_EQ(scene(), "lv0") << "at once without an overlay";

    load("play/win");
    LoadingScenesControll& loading = overlay();
    // Emptied so that the name found later can only have come from goToScene.
    loading.NextScenes = "";
    goToScene(engine, engine::refTo(&loading), "lv0");
    EXPECT_TRUE(loading.gameObject().activeSelf());
    EXPECT_EQ(loading.NextScenes, "lv0");
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    frames(280);
    EXPECT_EQ(scene(), "play/win") << "the overlay's wait first";
    frames(30);
    EXPECT_EQ(scene(), "lv0");
}

} // namespace
} // namespace game
