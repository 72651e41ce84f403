/*
 * Drives the demo menu and demo level through keys and direct calls, then reads the outcome from
 * panel visibility, the log, the time scale and the active scene. Advertising calls go to a shared
 * static control: by default its clients only write log lines, and one test swaps in a recording
 * client whose answers it can change. Scene changes pass through a loading overlay that waits five
 * real seconds, so tests run about 300 frames before expecting the new scene.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/LayoutBuilder.h"
#include "menus/GameManagerDemo.h"
#include "menus/LoadingScenesControll.h"
#include "menus/MenuDemoControl.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/SDKControl.h"
#include "tests/services/sdk/RecordingClients.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

/// The demo scenes with the service's logging clients, opened as a developer opens them.
class DemoScenes : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        // The control is static, so a recording client installed by one test would otherwise still
        // serve the next.
        ConstantSdk::sdkControl.reset();
    }
    // Down for one frame and up for another, so that a second press of the same key counts as a
    // new one.
    void press(const std::string& key) {
        this->key(key, true);
        frames(1);
        this->key(key, false);
        frames(1);
    }
    long logCount(const std::string& line) {
        const auto lines = engine.log().lines();
        return std::count(lines.begin(), lines.end(), "I " + line);
    }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    std::string scene() { return engine.scenes().activeName(); }
    GameManagerDemo& level() { return *GameManagerDemo::Instance; }
};

TEST_F(DemoScenes, TheDemoMenusBackKeyAsksForTheExitAdThenQuitsOrShowsItsPanel) {
    load("demo/menu");
    EXPECT_EQ(logCount("Show Banner Ads with activity, position = 2"), 1);
    press("Escape");
    EXPECT_EQ(logCount("Dummy Load exit ads false !"), 1);
    EXPECT_EQ(logCount("Dummy show Test :  Khong load dc exit ads"), 1);
    EXPECT_TRUE(engine.quitRequested()) << "no more-games panel: quit";

    // A ready exit ad is shown and the menu stays; with a panel, the panel shows instead of quitting.
    testing::Calls calls;
    testing::RecordingSdkClient* client = nullptr;
    // The control owns the client it makes; the raw pointer is filled in by this factory and lets
    // the test change the client's answers afterwards.
    ConstantSdk::sdkControl = std::make_shared<SDKControl>([&](ISDKListener& l) {
        auto made = std::make_unique<testing::RecordingSdkClient>(l, calls);
        client = made.get();
        return made;
    });
    load("demo/menu");
    auto& menu = component<MenuDemoControl>("DemoMenu");
    menu.MoreGameQuit = object("hint").ref();
    object("hint").setActive(false);
    press("Escape");
    EXPECT_EQ(calls.made, (std::vector<std::string>{"isExitAdLoaded()", "showExitAds()"}));
    EXPECT_FALSE(shown("hint"));
    // With no ad ready the same key press takes the other branch: the client is told so, and the
    // panel opens instead of the game quitting.
    client->exitAdLoaded = false;
    press("Escape");
    EXPECT_EQ(calls.made.back(), "showTest(Khong load dc exit ads)");
    EXPECT_TRUE(shown("hint")) << "the more-games panel";
}

TEST_F(DemoScenes, PlayGoesThroughTheLoadingOverlay) {
    load("demo/menu");
    component<MenuDemoControl>("DemoMenu").Play();
    EXPECT_EQ(logCount("Dummy Hide Banner"), 1);
    EXPECT_TRUE(shown("loading"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // The wait is 300 frames at 60 a second. After 290 the menu is still there, and 20 more carry
    // it past the end, although the time scale is 0.
    frames(290);
    EXPECT_EQ(scene(), "demo/menu");
    frames(20);
    EXPECT_EQ(scene(), "demo/level");
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "the level starts its time again";
}

TEST_F(DemoScenes, TheDemoLevelOffersARevivalOnceAndItsBackKeyPausesOrGoesHome) {
    // A level starts with its revival unused, whatever its scene stored.
    engine.scenes().registerScene("usedRevival", [](engine::Scene& scene, const engine::SceneEntry&, std::string& error) {
        engine::GameObject* root = engine::buildScreenLayoutFile(scene, "ui/layouts/demo_level.json", error);
        if (!root) return false;
        // A count of 1 means the revival has been offered already; stored in the scene, it must be
        // back at 0 once the level has started.
        root->getComponent<GameManagerDemo>()->countHS = 1;
        return true;
    });
    load("usedRevival");
    EXPECT_EQ(level().countHS, 0);

    load("demo/level");
    press("L");
    EXPECT_TRUE(shown("HsPanel"));
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    press("Escape");
    EXPECT_FALSE(shown("PausePanel")) << "no pause over another panel";
    // The revival has been offered by now, so this call replaces the revive panel with the lose
    // panel.
    level().LoseCall();
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_FALSE(shown("HsPanel"));

    level().Replay();
    // Replay goes through the overlay too, so this covers its 300 frames and a margin for the
    // level to start.
    frames(320);
    ASSERT_EQ(scene(), "demo/level");
    EXPECT_EQ(level().countHS, 0) << "a fresh level";
    EXPECT_FALSE(shown("LosePanel"));
    press("Escape");
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    level().Resume();
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    press("W");
    EXPECT_TRUE(shown("WinPanel"));
    level().Next();
    EXPECT_EQ(logCount("next"), 1);

    // From the pause panel the back key goes home; without an overlay, at once.
    load("demo/level");
    press("Escape");
    // Without the overlay reference, going home changes the scene directly, which is why a single
    // further frame is enough.
    level()._loading = nullptr;
    press("Escape");
    frames(1);
    EXPECT_EQ(scene(), "demo/menu");
}

} // namespace
} // namespace game
