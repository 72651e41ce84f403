// Chains on their playground: a plate slides the lowering chain's support away, both chains run
// until its load lands on the stone below, and a character rides the load down.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/InputManager.h"
#include "mechanisms/xich.h"
#include "tests/support/Playground.h"
#include "tests/support/Steps.h"

namespace game {
namespace {

using testing::kFeet;

constexpr float kLoadTop = 18.0f / 64.0f;    // the load's slab, below the head's origin
constexpr float kLoadBottom = 40.0f / 64.0f; // its collider's bottom
constexpr float kBaseTop = 3.5f;             // the stone the load comes down on

class ChainPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/chains");
        frames(30);
    }
    float height(const std::string& chain) { return component<engine::SpriteRenderer>(chain + ".links").size.y; }
    float collider(const std::string& chain) {
        return component<engine::CapsuleCollider2D>(chain + ".links").size().y;
    }
    float headY(const std::string& chain) { return position(chain + ".head").y; }
};

TEST_F(ChainPlay, ChainsRunTogetherWhileTheHeadIsOffItsSupportAndStopWhenItLands) {
    const float a0 = height("chainA"), b0 = height("chainB"), c0 = collider("chainA");
    frames(60);
    EXPECT_FALSE(xich::len) << "a level starts with its chains still";
    EXPECT_EQ(height("chainA"), a0);

    // The ice character stands on the lowering chain's load; the fire character works the plate.
    place("ice", {17.0f, headY("chainA") - kLoadTop + kFeet + 0.01f});
    place("fire", {9.0f, 3.0f + kFeet + 0.01f});
    ASSERT_TRUE(framesUntil(300, [] { return xich::len; })) << "the support slid away and the head never left it";
    EXPECT_GT(position("support").x, 17.0f + 1.7f) << "it starts once the support is clear of the load";

    float worstGap = 0.0f;
    long moving = 0;
    while (xich::len && moving < 2000) {
        frames(1);
        ++moving;
        worstGap = std::max(worstGap, std::abs(position("ice").y - kFeet - (headY("chainA") - kLoadTop)));
        ASSERT_NEAR(headY("chainA"), position("chainA.links").y - height("chainA"), 1e-4f) << "the head is at the end";
    }
    ASSERT_FALSE(xich::len) << "the chains never stopped";
    EXPECT_NEAR(headY("chainA") - kLoadBottom, kBaseTop, 0.03f) << "they stop as the load lands on the stone";
    const float grown = height("chainA") - a0;
    EXPECT_NEAR(grown, 0.005f * static_cast<float>(moving), 0.01f) << "0.005 a frame";
    EXPECT_NEAR(collider("chainA") - c0, 2.0f * grown, 0.02f) << "the collider grows twice as fast";
    EXPECT_NEAR(b0 - height("chainB"), grown, 0.01f) << "the other chain shortened all the while";
    EXPECT_LT(worstGap, 0.03f) << "the rider stayed on the load";
    EXPECT_EQ(object("ice").transform().parent(), &object("chainA.head").transform());

    frames(120);
    EXPECT_FALSE(xich::len);
    EXPECT_NEAR(height("chainA") - a0, grown, 1e-6f) << "still again";

    place("fire", {5.0f, 3.0f + kFeet + 0.01f}); // off the plate: without a timer, the support goes back at once
    frames(31);
    EXPECT_NEAR(position("support").x, 19.5f - 0.5f, 0.03f);
}

TEST_F(ChainPlay, OnlyASupportStopsTheChains) {
    place("fire", {9.0f, 3.0f + kFeet + 0.01f});
    ASSERT_TRUE(framesUntil(300, [] { return xich::len; }));
    // The ice character lands on the rising chain's load while the chains run.
    place("ice", {22.0f, headY("chainB") - kLoadTop + kFeet + 0.05f});
    frames(30);
    EXPECT_EQ(object("ice").transform().parent(), &object("chainB.head").transform());
    EXPECT_TRUE(xich::len) << "a character is no support";
}

TEST_F(ChainPlay, TheDumpShowsTheFlagAndEachChainsHeights) {
    const nlohmann::json state = engine.state().snapshot();
    EXPECT_EQ(state["xich.len"], false);
    ASSERT_EQ(state["xich"].size(), 2u);
    EXPECT_EQ(state["xich"][0]["name"], "chainA.links");
    EXPECT_NEAR(state["xich"][0]["height"].get<float>(), height("chainA"), 1e-6f);
    EXPECT_NEAR(state["xich"][0]["collider"].get<float>(), collider("chainA"), 1e-6f);
    EXPECT_EQ(state["controllerRope2"][0]["name"], "plate");
}

} // namespace
} // namespace game
