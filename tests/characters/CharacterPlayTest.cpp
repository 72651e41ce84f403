// Runs on the characters' playground: what the physics decides.

#include <cmath>

#include <gtest/gtest.h>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

/// Walking moves by one frame at 60 once per physics step: at 50 steps a second, a character
/// covers 5/6 of its speed in a second, at any frame rate.
constexpr float kWalkPerSecond = 50.0f / 60.0f;

class CharacterPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false; // as when the application starts
        load("play/characters");
        frames(60); // both characters settle on the ground
    }
    FireController& fire() { return component<FireController>("fire"); }
    IceController& ice() { return component<IceController>("ice"); }
    engine::Rigidbody2D& body(const std::string& who) { return component<engine::Rigidbody2D>(who); }

    /// Jumps started in `n` frames (the body's upward speed crossing the jump speed).
    int countJumps(long n, const std::string& who) {
        int jumps = 0;
        float last = body(who).velocity().y;
        for (long i = 0; i < n; ++i) {
            frames(1);
            const float vy = body(who).velocity().y;
            if (vy > 6.0f && last <= 6.0f) ++jumps;
            last = vy;
        }
        return jumps;
    }
};

TEST_F(CharacterPlay, TheIceCharacterHasTheControlsFirst) {
    const glm::vec3 fireStart = position("fire");
    const glm::vec3 iceStart = position("ice");
    hold("btnD");
    frames(60);
    lift("btnD");
    frames(1);
    EXPECT_EQ(position("fire").x, fireStart.x);
    EXPECT_NEAR(position("ice").x - iceStart.x, 3.0f * kWalkPerSecond, 0.1f);
    EXPECT_TRUE(object("ImaBlue").activeSelf());
    EXPECT_FALSE(object("ImaRed").activeSelf());
}

TEST_F(CharacterPlay, WalkingCoversTheSameGroundAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 120.0f, 45.0f}) {
        SCOPED_TRACE(fps);
        const float x0 = position("ice").x;
        holdKey("Right", 2.0f, fps);
        // Within one step's walk (0.05): where the press and release fall between steps.
        EXPECT_NEAR(position("ice").x - x0, 2.0f * 3.0f * kWalkPerSecond, 0.06f);
        holdKey("Left", 2.0f, 60.0f); // and back, for the next rate
    }
}

TEST_F(CharacterPlay, HoldingSwapTogglesOnceAndATapDoesNothing) {
    tap("btnSwap"); // down and up between two frames: never pressed
    frames(3);
    EXPECT_FALSE(InputManager::fire);
    hold("btnSwap");
    frames(1);
    EXPECT_FALSE(InputManager::fire) << "the first frame of a press must not swap";
    frames(40);
    EXPECT_TRUE(InputManager::fire) << "held: swapped exactly once";
    lift("btnSwap");
    frames(2);
    EXPECT_TRUE(object("ImaRed").activeSelf());
    EXPECT_FALSE(object("ImaBlue").activeSelf());
    hold("btnSwap");
    frames(5);
    lift("btnSwap");
    frames(2);
    EXPECT_FALSE(InputManager::fire);

    // The fire character walks now, facing the way it goes, and the ice character stays.
    InputManager::fire = true;
    const glm::vec3 iceStart = position("ice");
    const glm::vec3 fireStart = position("fire");
    key("Left", true);
    frames(20);
    key("Left", false);
    frames(1);
    EXPECT_LT(position("fire").x, fireStart.x - 0.5f);
    EXPECT_EQ(position("ice").x, iceStart.x);
    EXPECT_FALSE(fire().faceRight);
    EXPECT_LT(object("fire").transform().localScale().x, 0.0f);
}

TEST_F(CharacterPlay, SnowSpeedsFireSlowsIceAndForbidsJumping) {
    const glm::vec3 snow = position("snow");
    struct Case {
        const char* who;
        bool fireFlag;
        float speed;
    } cases[] = {{"fire", true, 5.0f}, {"ice", false, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        InputManager::fire = c.fireFlag;
        place(c.who, {snow.x - 1.5f, snow.y + 0.9f});
        frames(30);
        const PlayerCharacter& who = component<PlayerCharacter>(c.who);
        EXPECT_EQ(who.playerSpeed, c.speed);
        const float x0 = position(c.who).x;
        key("Right", true);
        key("Up", true);
        frames(30); // half a second: the fire character stays on the snow too
        key("Right", false);
        key("Up", false);
        frames(1);
        EXPECT_NEAR(position(c.who).x - x0, c.speed * 0.5f * kWalkPerSecond, c.speed * 0.05f);
        EXPECT_LT(std::abs(body(c.who).velocity().y), 0.5f) << "jumped on snow";
        place(c.who, {snow.x - 6.0f, snow.y + 0.9f}); // off the snow again
        frames(30);
        EXPECT_EQ(who.playerSpeed, 3.0f);
    }
}

TEST_F(CharacterPlay, TheJumpButtonJumpsOnceUntilLetGoButTheUpKeyRepeats) {
    InputManager::fire = true;
    hold("btnW");
    EXPECT_EQ(countJumps(200, "fire"), 1);
    lift("btnW");
    frames(2);
    key("Up", true);
    EXPECT_GE(countJumps(200, "fire"), 2) << "the untouched button re-arms the latch every frame";
    key("Up", false);
    frames(60);
}

TEST_F(CharacterPlay, TheIceCharacterIgnoresAJumpButtonHeldFromTheStart) {
    hold("btnW");
    frames(1);
    load("play/characters"); // the button is still down as the level starts
    EXPECT_EQ(countJumps(60, "ice"), 0);
}

TEST_F(CharacterPlay, HazardsKillTheRightCharacter) {
    struct Case {
        const char* who;
        const char* hazard;
        bool dies;
    } cases[] = {
        {"fire", "water", true}, {"fire", "firePool", false}, {"fire", "blackPool", true},
        {"ice", "water", false}, {"ice", "firePool", true},   {"ice", "blackPool", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " in " + c.hazard);
        load("play/characters");
        frames(30);
        const glm::vec3 pool = position(c.hazard);
        place(c.who, {pool.x, pool.y + 1.5f});
        frames(60);
        const bool fireCase = std::string(c.who) == "fire";
        EXPECT_EQ(fireCase ? FireController::canMove : IceController::canMove, !c.dies);
        EXPECT_EQ(component<engine::Collider>(c.who).enabled(), !c.dies);
        EXPECT_EQ(body(c.who).isKinematic(), c.dies);
        EXPECT_EQ(component<PlayerCharacter>(c.who).head->activeSelf(), !c.dies);
        // The other character is untouched.
        EXPECT_TRUE(fireCase ? IceController::canMove : FireController::canMove);
    }
}

TEST_F(CharacterPlay, AFireDeathStopsTimeAndReviveBringsItBack) {
    InputManager::fire = true;
    frames(10);
    const glm::vec3 revivePoint = fire().hs; // set by standing on the ground
    EXPECT_NEAR(revivePoint.y, position("fire").y - 0.6f + 1.0f, 0.05f);

    place("fire", {position("water").x, position("water").y + 1.5f});
    ASSERT_TRUE(framesUntil(240, [&] { return engine.state().condition("lose").value_or(false); }))
        << "the death clip never ended";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    fire().hoisinh();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(position("fire"), revivePoint);
    EXPECT_TRUE(FireController::canMove);
    EXPECT_TRUE(component<engine::Collider>("fire").enabled());
    EXPECT_FALSE(body("fire").isKinematic());
    EXPECT_TRUE(fire().head->activeSelf());
    EXPECT_FALSE(object("popHS").activeSelf());
    frames(60);
    EXPECT_TRUE(FireController::canMove) << "revived into the hazard again";
}

TEST_F(CharacterPlay, AnIceDeathLeavesTimeRunning) {
    place("ice", {position("firePool").x, position("firePool").y + 1.5f});
    ASSERT_TRUE(framesUntil(240, [&] { return engine.state().condition("lose").value_or(false); }));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(CharacterPlay, WallsStopWalkingAndLandingRidesTheGround) {
    const float wallX = 43.0f; // the tall wall's left face
    place("ice", {wallX - 2.5f, 3.6f});
    frames(20);
    EXPECT_TRUE(ice().ground);
    ASSERT_NE(object("ice").transform().parent(), nullptr);
    EXPECT_EQ(object("ice").transform().parent()->gameObject().name(), "ground");
    key("Right", true);
    frames(90);
    key("Right", false);
    frames(1);
    EXPECT_NEAR(position("ice").x, wallX - 0.42f, 0.02f);
    ASSERT_TRUE(ice().ObjCan);
    EXPECT_EQ(ice().ObjCan->name(), "wall");
    key("Left", true);
    frames(10);
    key("Left", false);
    frames(1);
    EXPECT_FALSE(ice().ObjCan);
    EXPECT_LT(position("ice").x, wallX - 0.6f);
}

} // namespace
} // namespace game
