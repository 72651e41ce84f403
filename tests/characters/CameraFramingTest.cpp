#include <gtest/gtest.h>

#include "characters/CameraFraming.h"

namespace game {
namespace {

TEST(CameraFramingTest, ModeFromPointerSelectionAndPlayKeys) {
    using M = CameraMode;
    struct Case {
        bool pointerHeld, onInterface, steering, dragEnded;
        CameraMode expected;
    } cases[] = {
        {false, false, false, false, M::Hold},
        {false, true, false, false, M::Hold},
        {true, false, false, false, M::Drag},
        {true, true, false, false, M::Frame},
        // A walk or jump key frames the characters whatever the pointer does.
        {false, false, true, false, M::Frame},
        {true, false, true, true, M::Frame},
        {true, true, true, true, M::Frame},
        // After the player steered, a finger still on the world no longer pans...
        {true, false, false, true, M::Hold},
        // ...but a finger on a control still frames.
        {true, true, false, true, M::Frame},
    };
    for (const Case& c : cases) {
        const CameraInputs in{c.pointerHeld, c.onInterface, c.steering, c.dragEnded};
        EXPECT_EQ(chooseCameraMode(in), c.expected)
            << c.pointerHeld << c.onInterface << c.steering << c.dragEnded;
    }
}

TEST(CameraFramingTest, FramesTheMidpointUnlessFarApart) {
    struct Case {
        glm::vec2 fire, ice;
        bool fireHasControls;
        glm::vec2 expected;
    } cases[] = {
        {{0, 0}, {10, 2}, true, {5, 1}},
        {{0, 0}, {15.99f, 4.99f}, false, {7.995f, 2.495f}},
        {{0, 0}, {16, 0}, true, {0, 0}},   // exactly 16 apart is far
        {{0, 0}, {16, 0}, false, {16, 0}},
        {{0, 0}, {0, -5}, false, {0, -5}}, // exactly 5 apart in y is far
        {{3, 7}, {0, 0}, true, {3, 7}},
    };
    for (const auto& c : cases) {
        const glm::vec2 t = framingTarget(c.fire, c.ice, c.fireHasControls);
        EXPECT_FLOAT_EQ(t.x, c.expected.x);
        EXPECT_FLOAT_EQ(t.y, c.expected.y);
    }
}

TEST(CameraFramingTest, ClampsWithTheHighBoundWinning) {
    EXPECT_EQ(clampToBounds({-5, 9}, -2, 2, -1, 1), glm::vec2(-2, 1));
    EXPECT_EQ(clampToBounds({0.5f, 0}, -2, 2, -1, 1), glm::vec2(0.5f, 0));
    // low above high: the high bound wins on both sides.
    EXPECT_EQ(clampToBounds({-10, 10}, 5, 3, 4, 1), glm::vec2(3, 1));
    EXPECT_EQ(clampToBounds({10, -10}, 5, 3, 4, 1), glm::vec2(3, 1));
}

TEST(CameraFramingTest, AViewOfAnotherShapeStaysInsideTheLevelOrSitsOnItsFloor) {
    const CameraBounds level{10, 26, 5.625f, 6.375f}; // a 36 x 12 level for the 20 x 11.25 view
    struct Case {
        glm::vec2 extra;
        CameraBounds expected;
    } cases[] = {
        {{0, 0}, level},                             // the design's view: as set
        {{2.19f, 0}, {12.19f, 23.81f, 5.625f, 6.375f}}, // wider: still inside the level
        {{9, 0}, {18, 18, 5.625f, 6.375f}},           // wider than the level: it sits in the middle
        {{0, 1.875f}, {10, 26, 7.5f, 7.5f}},          // taller than the level: on its floor, extra above
        {{0, 0.25f}, {10, 26, 5.875f, 6.125f}},       // a little taller: still inside
    };
    for (const Case& c : cases) {
        const CameraBounds b = boundsForView(level, c.extra);
        EXPECT_FLOAT_EQ(b.lowX, c.expected.lowX) << c.extra.x << "," << c.extra.y;
        EXPECT_FLOAT_EQ(b.highX, c.expected.highX);
        EXPECT_FLOAT_EQ(b.lowY, c.expected.lowY);
        EXPECT_FLOAT_EQ(b.highY, c.expected.highY);
    }
}

TEST(CameraFramingTest, SmoothingRampsToTwoAndStays) {
    float s = 0.5f;
    int frames = 0;
    while (s != 2.0f && frames < 1000) {
        const float next = rampSmoothing(s);
        EXPECT_LE(next - s, 0.03f + 1e-6f);
        EXPECT_LE(next, 2.0f);
        s = next;
        ++frames;
    }
    // 1.5 to go at 0.03 a frame: 50 frames, give or take float rounding.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 51);
    EXPECT_EQ(rampSmoothing(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(rampSmoothing(5.0f), 4.97f);
}

TEST(CameraFramingTest, FollowKeepsZWhenTheTargetHasTheCameraZ) {
    const glm::vec3 cam{0, 0, -10};
    const glm::vec3 next = followStep(cam, {10, 4, -10}, 2.0f, 0.02f);
    EXPECT_FLOAT_EQ(next.x, 0.4f);
    EXPECT_FLOAT_EQ(next.y, 0.16f);
    EXPECT_EQ(next.z, -10.0f);
    EXPECT_EQ(followStep(cam, {1, 1, -10}, 100.0f, 0.02f), glm::vec3(1, 1, -10)); // factor clamped to 1
    EXPECT_EQ(followStep(cam, {1, 1, -10}, -3.0f, 0.02f), cam);                    // and to 0
}

} // namespace
} // namespace game
