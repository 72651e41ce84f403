// The level camera on the characters' playground.

#include <gtest/gtest.h>

#include "characters/cameraControll.h"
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

TEST_F(CameraPlay, HoldingAControlFramesTheCharactersAndKeysAloneDoNot) {
    const glm::vec3 target = camera().targetCamPos;
    key("Right", true);
    frames(30);
    key("Right", false);
    frames(1);
    EXPECT_EQ(camera().targetCamPos, target) << "the camera does not follow keyboard walking";

    place("fire", {20.0f, 3.6f});
    place("ice", {26.0f, 3.6f});
    hold("btnPause"); // any interface element frames the characters
    frames(5);
    EXPECT_FLOAT_EQ(camera().targetCamPos.x, 23.0f);
    lift("btnPause"); // a click: the game pauses
    frames(1);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    InputManager::IM->btnResume();

    place("ice", {37.0f, 3.6f}); // 17 apart: the one in control is framed
    hold("btnPause");
    frames(5);
    EXPECT_FLOAT_EQ(camera().targetCamPos.x, 37.0f);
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
