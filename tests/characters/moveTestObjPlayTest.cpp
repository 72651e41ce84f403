// The keyboard test body, dropped onto the characters' playground.

#include <gtest/gtest.h>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "characters/moveTestObj.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Prefabs.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

class TestBodyPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        load("play/characters");
        FireController::canMove = IceController::canMove = false; // the keys are for the test body only
        FireController::canJump = IceController::canJump = false;
        // The name given to the context is the one the tests look the body up by. A failed ASSERT
        // in SetUp makes gtest skip the test body, so no test runs without the tester.
        engine::PrefabContext context(engine.scenes().activeScene());
        context.name = "tester";
        const auto* build = engine::Prefabs::find("TestBody");
        ASSERT_NE(build, nullptr);
        engine::GameObject* root = (*build)(context);
        ASSERT_NE(root, nullptr);
        root->transform().setPosition({30.0f, 4.3f, 0.0f}); // the flat top of the hill
        frames(30);
    }
    moveTestObj& tester() { return component<moveTestObj>("tester"); }
};

TEST_F(TestBodyPlay, WalksAtTwoAndRidesWhatItLandsOn) {
    EXPECT_TRUE(tester().isGround);
    // Landing makes the ground the body's parent. The null check is an ASSERT because the next
    // line dereferences the parent.
    ASSERT_NE(object("tester").transform().parent(), nullptr);
    EXPECT_EQ(object("tester").transform().parent()->gameObject().name(), "ground");
    const float x0 = position("tester").x;
    key("Left", true);
    frames(30);
    key("Left", false);
    frames(1);
    // Left lowers x, hence start minus end. The expected distance is 2 * 0.5 * 50 / 60, about
    // 0.83, so roughly 0.73 to 0.93 passes.
    EXPECT_NEAR(x0 - position("tester").x, 2.0f * 0.5f * 50.0f / 60.0f, 0.1f);
}

TEST_F(TestBodyPlay, SpaceJumpsOncePerPressAndKeepsTheParent) {
    key("Space", true);
    frames(1);
    // Read right after the frame of the press, while the velocity is still the full jump speed.
    EXPECT_FLOAT_EQ(component<engine::Rigidbody2D>("tester").velocity().y, 8.0f);
    EXPECT_FALSE(tester().isGround);
    EXPECT_NE(object("tester").transform().parent(), nullptr) << "a jump keeps the parent";
    frames(150); // landed again, space still held
    EXPECT_TRUE(tester().isGround);
    EXPECT_LT(std::abs(component<engine::Rigidbody2D>("tester").velocity().y), 0.5f) << "holding space jumped again";
    key("Space", false);
    frames(1);
}

} // namespace
} // namespace game
