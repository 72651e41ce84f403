// The level camera on the characters' playground.

#include <algorithm>

#include <gtest/gtest.h>

#include "characters/cameraControll.h"
#include "engine/headless/Runner.h"
#include "engine/headless/Script.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

class CameraPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/characters");
        frames(120);
    }
    cameraControll& camera() { return component<cameraControll>("camera"); }
};

TEST_F(CameraPlay, BoundsAndSmoothingComeFromTheSceneAndZNeverChanges) {
    EXPECT_FLOAT_EQ(camera().lowX, 10.0f);
    EXPECT_FLOAT_EQ(camera().highX, 38.0f);
    EXPECT_FLOAT_EQ(camera().smoothing, 2.0f) << "ramped from the scene's value";
    const float z = position("camera").z;
    hold("btnD");
    frames(60);
    lift("btnD");
    frames(60);
    EXPECT_EQ(position("camera").z, z);
}

// Safe places on the playground: between the water and the fire pool, on the snow, past the hill.
constexpr glm::vec2 kFireSpot{13.0f, 4.1f};
constexpr glm::vec2 kSnowSpot{24.0f, 4.4f};
constexpr glm::vec2 kFarSpot{33.0f, 4.1f};

TEST_F(CameraPlay, HoldingAControlOrAPlayKeyFramesTheCharacters) {
    place("fire", kFireSpot);
    place("ice", kSnowSpot);
    frames(5);
    EXPECT_NE(camera().targetCamPos.x, 18.5f) << "nothing held: the target stays";
    hold("btnPause"); // any interface element frames the characters
    frames(5);
    EXPECT_FLOAT_EQ(camera().targetCamPos.x, 18.5f);
    lift("btnPause"); // a click: the game pauses
    frames(1);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    InputManager::IM->btnResume();

    // 20 apart: the one in control is framed. On the desktop the keys are the controls: the
    // camera follows the ice character as it walks.
    place("ice", kFarSpot);
    frames(5);
    key("Right", true);
    frames(30);
    const float walked = position("ice").x;
    EXPECT_GT(walked, kFarSpot.x + 1.5f);
    EXPECT_NEAR(camera().targetCamPos.x, walked, 0.1f);
    key("Right", false);
    frames(5);
    place("ice", {walked + 1.0f, kFarSpot.y});
    frames(5);
    EXPECT_NEAR(camera().targetCamPos.x, walked, 0.1f) << "nothing held: the target stays";
    key("Up", true);
    frames(2);
    key("Up", false);
    frames(1);
    EXPECT_GT(camera().targetCamPos.x, walked + 0.9f) << "a held jump key frames too";
    EXPECT_NEAR(camera().targetCamPos.x, position("ice").x, 0.1f);
}

TEST_F(CameraPlay, ADragEndsWhenThePlayerWalks) {
    place("fire", kFireSpot);
    place("ice", kSnowSpot);
    frames(300); // the camera settles
    const float settled = camera().targetCamPos.x;
    pointerDown({640.0f, 300.0f});
    frames(2);
    pointerMove({512.0f, 300.0f}); // two units left: the view pans right
    frames(10);
    EXPECT_GT(camera().targetCamPos.x, settled + 1.0f) << "panning";
    key("Left", true);
    frames(3);
    key("Left", false);
    frames(2);
    const glm::vec3 framed = camera().targetCamPos;
    EXPECT_NEAR(framed.x, (position("fire").x + position("ice").x) * 0.5f, 0.1f);
    frames(200); // the finger is still down on the world, where it was
    EXPECT_EQ(camera().targetCamPos, framed) << "the drag is over: the target does not jump back";
    pointerUp({512.0f, 300.0f});
    frames(2);
    pointerDown({640.0f, 300.0f}); // a new press drags again
    frames(2);
    pointerMove({704.0f, 300.0f});
    frames(10);
    EXPECT_LT(camera().targetCamPos.x, framed.x - 0.5f);
    pointerUp({704.0f, 300.0f});
    frames(1);
}

TEST_F(CameraPlay, AWinPlayedWithTheKeysAloneKeepsTheCharactersInView) {
    std::string error;
    auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/EasyModelv1.json", error);
    ASSERT_TRUE(script) << error;
    for (const engine::ScriptEvent& e : script->events) {
        ASSERT_TRUE(e.kind == engine::ScriptEvent::Kind::KeyDown || e.kind == engine::ScriptEvent::Kind::KeyUp);
    }
    ASSERT_EQ(engine::runScript(engine, *script).exitCode, engine::kRunOk);
    EXPECT_EQ(engine.scenes().activeName(), "EasyModelv1");
    EXPECT_NEAR(position("camera").x, camera().highX, 0.5f) << "the camera followed the characters to their doors";
}

TEST_F(CameraPlay, DraggingPansAgainstTheFingerInsideTheBounds) {
    frames(300); // the camera settles on its target
    const float startX = camera().targetCamPos.x;
    pointerDown({640.0f, 300.0f});
    frames(2);
    pointerMove({576.0f, 300.0f}); // 64 pixels, one world unit, to the left: the view pans right
    frames(400);
    EXPECT_NEAR(camera().targetCamPos.x, startX + 1.0f, 0.05f) << "until the ground under the finger is back under it";
    pointerMove({-20000.0f, 300.0f}); // far beyond the level's right edge
    frames(30);
    EXPECT_FLOAT_EQ(camera().targetCamPos.x, camera().highX);
    pointerUp({-20000.0f, 300.0f});
    frames(1);
}

} // namespace
} // namespace game
