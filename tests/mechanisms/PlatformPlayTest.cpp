// Shuttling platforms, push pads and the swap badge on their playgrounds.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "characters/PlayerCharacter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "level/InputManager.h"
#include "mechanisms/moveGround.h"
#include "tests/support/Playground.h"
#include "tests/support/Steps.h"

namespace game {
namespace {

using testing::kFrame;
using testing::kFeet;

constexpr float kPlatformTop = 0.1875f; // above a moving platform's origin

class ShuttlePlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        // The flag is static and outlives a scene, so a test that swapped characters would
        // otherwise decide who is steered in the next one; false means the ice character.
        InputManager::fire = false;
        load("play/shuttles");
    }
    /// Puts a character standing on a platform, where it is now.
    void onto(const std::string& who, const std::string& platform, float dx = 0.0f) {
        const glm::vec3 p = position(platform);
        // The extra 0.01 starts the character just clear of the surface, so it has to land;
        // callers run some frames before asking whether it rides.
        place(who, {p.x + dx, p.y + kPlatformTop + kFeet + 0.01f});
    }
    float gap(const std::string& who, const std::string& platform) {
        // Positive means the feet float above the surface, negative means they have sunk in;
        // callers take the absolute value to bound both.
        return position(who).y - kFeet - (position(platform).y + kPlatformTop);
    }
    bool rides(const std::string& who, const std::string& platform) {
        // Riding shows as parenthood: the platform's transform becomes the character's parent
        // while it stands there, and a jump ends that.
        return object(who).transform().parent() == &object(platform).transform();
    }
};

TEST_F(ShuttlePlay, ACharacterRidesTheShuttleForAWholeCycleAndStaysOnIt) {
    onto("ice", "shuttle", 0.3f);
    frames(10);
    ASSERT_TRUE(rides("ice", "shuttle"));
    const float dx = position("ice").x - position("shuttle").x;
    const float start = position("shuttle").x;
    bool turned = false;
    for (int i = 0; i < 15 * 60; ++i) { // 7.5 units there and back at one unit a second
        frames(1);
        // Latched over the whole ride. A platform that never moved would satisfy the slide, gap
        // and end-position checks, so its target must also have been pos1 at some frame.
        turned |= component<moveGround>("shuttle").pos == component<moveGround>("shuttle").pos1;
        ASSERT_NEAR(position("ice").x - position("shuttle").x, dx, 1e-3f) << "slid on it at frame " << i;
        ASSERT_LT(std::abs(gap("ice", "shuttle")), 0.02f) << "not standing on it at frame " << i;
        ASSERT_TRUE(rides("ice", "shuttle"));
    }
    EXPECT_TRUE(turned);
    EXPECT_NEAR(position("shuttle").x, start, 0.05f) << "back where it was";
    const nlohmann::json dumped = engine.state().snapshot()["moveGround"];
    ASSERT_EQ(dumped.size(), 2u);
    EXPECT_EQ(dumped[0]["name"], "shuttle");
    EXPECT_EQ(dumped[0]["target"], component<moveGround>("shuttle").pos->name());
}

TEST_F(ShuttlePlay, ACharacterWalksOnAMovingPlatformAndJumpsOffIt) {
    onto("ice", "shuttle", -0.6f);
    frames(10);
    const float relative = position("ice").x - position("shuttle").x;
    key("Right", true);
    frames(24); // walking on it for 0.4 s, by the smoothed frame time per step
    key("Right", false);
    frames(1);
    // Subtracting the starting offset leaves only the walk, without the platform's own travel. The
    // key is down for 24 frames, 0.4 s, but the walk counts as 20 moves of kFrame each, because it
    // advances per physics step and not per frame.
    EXPECT_NEAR(position("ice").x - position("shuttle").x - relative, PlayerCharacter::kWalkSpeed * 20 * kFrame, 0.05f);
    EXPECT_TRUE(rides("ice", "shuttle"));
    key("Up", true);
    frames(5);
    key("Up", false);
    EXPECT_FALSE(rides("ice", "shuttle")) << "a jump leaves the platform";
}

TEST_F(ShuttlePlay, TheElevatorCarriesUpAndDownAndNeverPressesIntoTheLedge) {
    // Boarding waits until the elevator is near its low point, so the seven seconds that follow
    // hold a climb as well as a descent. The 1200 frames are only a limit on the wait.
    ASSERT_TRUE(framesUntil(1200, [&] { return position("elevator").y < 5.19f; }));
    onto("ice", "elevator");
    float worst = 0.0f;
    for (int i = 0; i < 7 * 60; ++i) { // up and down again
        frames(1);
        // The first six frames are left out, since the character is still dropping the last 0.01
        // onto the surface.
        if (i > 5) worst = std::max(worst, std::abs(gap("ice", "elevator")));
    }
    EXPECT_LT(worst, 0.02f) << "carried up without sinking in, down without floating";
    EXPECT_TRUE(rides("ice", "elevator"));

    // Now standing on the ledge where the elevator comes down.
    ASSERT_TRUE(framesUntil(1200, [&] { return position("elevator").y > 8.0f; }));
    // Placed while the elevator is above 8, so the character is already on the ledge at height 5
    // when the platform arrives from overhead.
    place("ice", {25.5f, 5.0f + kFeet + 0.01f});
    float lowest = 99.0f;
    for (int i = 0; i < 4 * 60; ++i) {
        frames(1);
        lowest = std::min(lowest, position("ice").y);
    }
    // Standing height is 5 plus kFeet; a dip of up to 0.03 passes as contact settling, and a
    // deeper one means the elevator pushed the character into the ledge.
    EXPECT_GT(lowest, 5.0f + kFeet - 0.03f);
}

TEST_F(ShuttlePlay, TheBadgeShowsWhoIsSteeredOverItsPlaceInTheLevel) {
    frames(2);
    const engine::Image& picture = component<engine::Image>("picture");
    EXPECT_EQ(picture.sprite(), "ui/badge_ice.svg");
    hold("btnSwap");
    frames(3);
    lift("btnSwap");
    frames(1);
    ASSERT_TRUE(InputManager::fire);
    EXPECT_EQ(picture.sprite(), "ui/badge_fire.svg");

    const auto drawn = engine.ui().screenCenterOf(object("picture"));
    ASSERT_TRUE(drawn);
    // The picture lives in screen space and the badge in the level, so the badge's position is
    // projected through the main camera before the two are compared, to within half a pixel.
    const glm::vec3 place = engine::Camera::main(engine)->worldToScreen(position("badge"));
    EXPECT_NEAR(drawn->x, place.x, 0.5f);
    EXPECT_NEAR(drawn->y, place.y, 0.5f);
    InputManager::fire = false;
}

class PadPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/pads");
        // Half a second for the loaded bodies to come to rest before a test places anything.
        frames(30);
    }
    static constexpr float kLedge = 5.0f; // two units above the floor: too high to jump
};

TEST_F(PadPlay, TheUpdraftLiftsABoxAboveTheLedge) {
    place("box", {14.0f, 3.0f + 0.45f});
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // The origin is the box's centre, so taking off its half height of 0.4375 gives the bottom
        // edge, which is what has to clear the ledge.
        highest = std::max(highest, position("box").y - 0.4375f);
    }
    EXPECT_GT(highest, kLedge + 0.5f) << "its bottom rose above the ledge";
}

TEST_F(PadPlay, BothCharactersRideTheUpdraftOntoTheLedge) {
    struct Case {
        const char* who;
        bool fire;
    } cases[] = {{"fire", true}, {"ice", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // The arrow keys move the steered character only, so the flag must match the one just
        // placed or the Right key would walk the other.
        InputManager::fire = c.fire;
        place(c.who, {13.6f, 3.0f + kFeet + 0.01f});
        frames(20); // rising
        key("Right", true);
        frames(90);
        key("Right", false);
        frames(30);
        EXPECT_GT(position(c.who).x, 16.0f);
        EXPECT_NEAR(position(c.who).y, kLedge + kFeet, 0.05f) << "standing on the ledge";
    }
}

TEST_F(PadPlay, EachLiftIsOneFrameAt60WhateverTheFrameRate) {
    for (const float fps : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(fps);
        for (int i = 0; i < 30; ++i) engine.frame(1.0f / fps); // the smoothed frame time settles at 1/fps
        // A box dropped into the pad at rest, then exactly one step: its gravity, and the lift of its entering.
        place("box", {14.0f, 4.0f});
        // Speed left from an earlier fall would add to the single step measured here.
        component<engine::Rigidbody2D>("box").setVelocity({0.0f, 0.0f});
        const float before = position("box").y;
        engine.frame(engine::Time::kFixedStep);
        // Gravity changes the speed first and the new speed then moves the box, which gives g
        // times the step squared, without the half of the continuous formula.
        const float fall = -engine::PhysicsWorld::kGravity * engine::Time::kFixedStep * engine::Time::kFixedStep;
        // The lift is 10/60, about 0.167 units, at all three frame rates, although the smoothed
        // frame time differs between them.
        EXPECT_NEAR(position("box").y - before, fall + 10.0f / 60.0f, 1e-4f);
        // The lift measured is the one given on entering, so the box has to be outside before the
        // next round puts it in again.
        place("box", {20.0f, 4.0f}); // out of the pad again
    }
}

class PadCeilingPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/pad-ceilings");
    }
};

TEST_F(PadCeilingPlay, TheDraughtHoldsABoxUnderItsCeilingAndNeverPressesItThrough) {
    struct Case {
        const char* box;
        float halfHeight;
        float ceiling; // the underside of what hangs over the pad
    } cases[] = {{"smallBox", 0.25f, 5.5f}, {"box", 0.4375f, 5.5f}}; // under the stone; under a thin slab
    std::map<std::string, float> highest;
    for (int i = 0; i < 10 * 60; ++i) {
        frames(1);
        // A missing map entry starts at 0, below any height here. Adding the half height tracks
        // the top edge: the small box touches 5.5 with its origin at 5.25, the larger one at
        // 5.0625.
        for (const Case& c : cases) highest[c.box] = std::max(highest[c.box], position(c.box).y + c.halfHeight);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_GT(highest[c.box], c.ceiling - 0.1f) << "lifted up to the ceiling";
        // One lift is about 0.167, so a limit of 0.12 fails if a whole lift ever goes into the
        // ceiling.
        EXPECT_LT(highest[c.box], c.ceiling + 0.12f) << "pressed into it by less than one lift";
        // This compares the centre, not the top: a box driven through would end with its centre
        // above the ceiling.
        EXPECT_LT(position(c.box).y, c.ceiling) << "still under it";
    }
}

} // namespace
} // namespace game
