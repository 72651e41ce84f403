/*
 * Checks the helpers that move and turn mechanism parts, first as plain calculations and then on
 * objects in a scene. The step and turn cases pass values in and compare what comes back. The
 * scene cases call the detaching and gliding helpers directly and read the transforms afterwards.
 * No frame is run, so every movement comes from the test's own calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "mechanisms/Motion.h"
#include "tests/support/HeadlessEngine.h"

namespace game {
namespace {

// The first target is 5 units away, so a step of 1 covers a fifth of (3, 4). Starting on the
// target leaves no direction to normalise, and a NaN result would fail the comparisons.
TEST(Motion, StepTowardLandsExactlyAndNeverPasses) {
    struct Case {
        const char* what;
        glm::vec3 from, to;
        float max;
        glm::vec3 expected;
    } cases[] = {
        {"short of the target", {0, 0, 0}, {3, 4, 0}, 1.0f, {0.6f, 0.8f, 0}},
        {"within reach: exactly on it", {0, 0, 0}, {0.3f, 0, 0}, 1.0f, {0.3f, 0, 0}},
        {"depth moves too", {0, 0, 0}, {0, 0, -2}, 0.5f, {0, 0, -0.5f}},
        {"already there", {1, 1, 1}, {1, 1, 1}, 0.5f, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 got = stepToward(c.from, c.to, c.max);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-6f);
    }
}

TEST(Motion, EasedTurnCoversTheFractionOfTheRemainingTurn) {
    const glm::quat half = easeTurn(turnAboutDepth(0.0f), turnAboutDepth(90.0f), 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.0f, 1e-3f);
    // A fraction above 1 counts as the whole turn: unclamped, 3 times the 80 degrees left would
    // swing far past 90.
    EXPECT_NEAR(glm::degrees(glm::angle(easeTurn(turnAboutDepth(10.0f), turnAboutDepth(90.0f), 3.0f))), 90.0f, 1e-3f);
}

class PlacedPoints : public ::testing::Test {
protected:
    engine::Engine engine{testing::headlessConfig()};
    // Bound from the engine, so it must stay declared after it.
    engine::Scene& scene = engine.scenes().activeScene();
};

TEST_F(PlacedPoints, DetachedPointsStayPutWhileTheirParentMoves) {
    engine::GameObject& platform = scene.createObject("platform");
    platform.transform().setPosition({2, 0, 0});
    engine::GameObject& end = scene.createObject("end", &platform.transform());
    end.transform().setLocalPosition({3, 1, 0});
    const auto endRef = end.ref();
    const engine::Ref<engine::GameObject> missing;
    // Detaching keeps the world position, 2 + 3 = 5 across; still parented, the point would follow
    // the platform to -1. The empty reference is skipped.
    detachPoints({&endRef, &missing});

    platform.transform().setPosition({-4, 0, 0});
    EXPECT_EQ(end.transform().parent(), nullptr);
    EXPECT_EQ(end.transform().position(), glm::vec3(5, 1, 0));
}

TEST_F(PlacedPoints, GlideMovesTheObjectAtItsSpeedTowardThePoint) {
    engine::GameObject& lift = scene.createObject("lift");
    engine::GameObject& top = scene.createObject("top");
    top.transform().setPosition({0, 2, 0});
    glideToward(lift.ref(), top.ref(), 0.5f);
    EXPECT_NEAR(lift.transform().position().y, 0.5f, 1e-6f);
    // Half a second at speed 4 allows 2 units with only 1.5 left, so the lift stops exactly on the
    // point.
    glideToward(lift.ref(), top.ref(), 0.5f, 4.0f);
    EXPECT_EQ(lift.transform().position(), glm::vec3(0, 2, 0));
    glideToward(lift.ref(), nullptr, 1.0f); // a missing point leaves it be
    EXPECT_EQ(lift.transform().position(), glm::vec3(0, 2, 0));
}

} // namespace
} // namespace game
