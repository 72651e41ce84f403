// Levers and beam controllers: what their side or position does to what they drive, in a small
// hand-built world, and a lever tipped by a character on its playground.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/InputManager.h"
#include "mechanisms/Motion.h"
#include "mechanisms/TiaController.h"
#include "mechanisms/gatCan.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/Playground.h"
#include "tests/support/Steps.h"

namespace game {
namespace {

using testing::kFrame;


class TurnerWorld : public ::testing::Test {
protected:
    TurnerWorld() { engine.log().setEchoToStderr(false); }

    engine::GameObject& at(const std::string& name, glm::vec3 p, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.createObject(name, parent ? &parent->transform() : nullptr);
        o.transform().setPosition(p);
        return o;
    }
    static float angleOf(const engine::GameObject& o) { return o.transform().rotationZDegrees(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }

    engine::Engine engine{testing::headlessConfig()};
    engine::Scene& scene = engine.scenes().activeScene();
};

TEST_F(TurnerWorld, ABeamControllerEasesItsMirrorsTowardsAnAbsoluteAngle) {
    engine::GameObject& rail = at("rail", {10, 0, 0});
    engine::GameObject& block = at("block", {11, 0, 0}, &rail); // one unit right of the rail's middle
    engine::GameObject& first = at("first", {0, 5, 0});
    engine::GameObject& second = at("second", {14, 5, 0}, &block);
    auto& controller = block.addComponent<TiaController>();
    controller.angle = 45.0f;
    controller.guong = first.ref();
    controller.guong2 = second.ref();

    frames(1);
    EXPECT_EQ(second.transform().parent(), nullptr) << "the second mirror is detached at start";
    frames(59);
    // Each frame covers 1/60 of the turn left: after n frames, 1 - (59/60)^n of it.
    const float share = 1.0f - std::pow(1.0f - kFrame, 60.0f);
    EXPECT_FLOAT_EQ(controller.x, 45.0f);
    EXPECT_NEAR(angleOf(first), 45.0f * share, 0.05f);
    EXPECT_NEAR(angleOf(second), 90.0f * share, 0.1f);
    EXPECT_NEAR(second.transform().position().x, 14.0f, 1e-5f);

    // Back at the rail's middle the target is 0 again, however it got there.
    block.transform().setLocalPosition({0, 0, 0});
    frames(600);
    EXPECT_NEAR(angleOf(first), 0.0f, 0.01f);
    EXPECT_NEAR(angleOf(second), 0.0f, 0.01f);

    controller.angle = 0.0f;
    block.transform().setLocalPosition({3, 0, 0});
    frames(60);
    EXPECT_NEAR(angleOf(first), 0.0f, 0.01f) << "angle 0 holds the mirrors at 0 wherever it stands";
}

TEST_F(TurnerWorld, ALeverDrivesItsObjectFromWhereItIsOrTurnsItsMirrors) {
    engine::GameObject& lever = at("lever", {0, 0, 0});
    engine::GameObject& gate = at("gate", {0, 0, 0});
    engine::GameObject& mirror = at("mirror", {0, 3, 0});
    auto& driver = lever.addComponent<gatCan>();
    driver.Rope = gate.ref();
    driver.pos1 = at("off", {0, 0, 0}, &gate).ref(); // placed under the gate: detached at start
    driver.pos2 = at("on", {0, 2, 0}, &gate).ref();
    driver.guong = mirror.ref();
    driver.guong2 = mirror.ref();

    frames(30); // upright is off: the gate stays on its off point
    EXPECT_EQ(gate.transform().position(), glm::vec3(0, 0, 0));
    lever.transform().setRotation(turnAboutDepth(20.0f));
    frames(30);
    EXPECT_NEAR(gate.transform().position().y, 0.5f, 1e-4f) << "one unit a second, its points left behind";
    lever.transform().setRotation(turnAboutDepth(-20.0f));
    frames(15);
    EXPECT_NEAR(gate.transform().position().y, 0.25f, 1e-4f) << "back from where it was, at the same speed";
    frames(60);
    EXPECT_EQ(gate.transform().position(), glm::vec3(0, 0, 0)) << "exactly on the point";
    EXPECT_EQ(angleOf(mirror), 0.0f) << "a lever with a driven object never turns mirrors";

    // Without a driven object it turns its two mirrors: off 90 and 90, on 0 and -90, both covering
    // the same share of their turn each frame.
    engine::GameObject& a = at("a", {0, 5, 0});
    engine::GameObject& b = at("b", {2, 5, 0});
    a.transform().setRotation(turnAboutDepth(90.0f));
    b.transform().setRotation(turnAboutDepth(90.0f));
    driver.Rope.reset();
    driver.guong = a.ref();
    driver.guong2 = b.ref();
    lever.transform().setRotation(turnAboutDepth(30.0f));
    for (int i = 0; i < 300; ++i) {
        engine.frame();
        const float shareA = (90.0f - angleOf(a)) / 90.0f;
        const float shareB = (90.0f - angleOf(b)) / 180.0f;
        ASSERT_NEAR(shareA, shareB, 1e-3f) << "frame " << i;
    }
    const float left = std::pow(1.0f - kFrame, 300.0f); // the share of the turn still to go
    EXPECT_NEAR(angleOf(a), 90.0f * left, 0.05f);
    EXPECT_NEAR(angleOf(b), -90.0f + 180.0f * left, 0.1f);
    lever.transform().setRotation(turnAboutDepth(0.0f));
    frames(600);
    EXPECT_NEAR(angleOf(a), 90.0f, 0.01f);
    EXPECT_NEAR(angleOf(b), 90.0f, 0.01f);
}

class LeverPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false; // the ice character has the controls
        load("play/lever-gate");
        frames(30);
    }
    gatCan& lever() { return component<gatCan>("handle"); }
    float leverAngle() { return object("handle").transform().rotationZDegrees(); }
};

TEST_F(LeverPlay, ACharacterWalkingIntoTheLeverTipsItAndItStaysWhereItIsLeft) {
    EXPECT_FALSE(lever().on());
    const glm::vec3 closed = position("gate");
    hold("btnA"); // the ice character walks left into the handle: counter-clockwise, on
    const bool tipped = framesUntil(240, [this] { return leverAngle() > 30.0f; });
    lift("btnA");
    ASSERT_TRUE(tipped) << "the handle stands at " << leverAngle();
    EXPECT_TRUE(lever().on());
    EXPECT_LT(position("ice").y, 3.5f) << "not launched";

    frames(180);
    const float left = leverAngle();
    EXPECT_GT(left, 30.0f);
    EXPECT_LE(left, 42.0f) << "within its limit, give or take the physics' 2 degrees of slop under a push";
    frames(120);
    EXPECT_NEAR(leverAngle(), left, 0.5f) << "it stays where it was left";
    EXPECT_NEAR(position("gate").y, object("gateOpen").transform().position().y, 1e-4f) << "the gate is up";
    EXPECT_GT(position("gate").y, closed.y + 2.0f);

    // The character is not trapped: it walks off the other way.
    const float x = position("ice").x;
    hold("btnD");
    frames(60);
    lift("btnD");
    EXPECT_GT(position("ice").x, x + 1.5f);
    EXPECT_TRUE(lever().on()) << "and the lever stays on";
}

TEST_F(LeverPlay, ACharacterComingBackTipsTheLeverBackByWalkingIntoItAndNotByJumpingClearOfIt) {
    // The handle is tipped by being pushed: walked into from the side it leans to, it goes back;
    // a character that jumps clear of it never touches it, so it stays as it was left.
    struct Case {
        const char* how;
        bool jumps;
        bool onAfter;
    } cases[] = {{"walking", false, false}, {"jumping", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        load("play/lever-gate");
        frames(30);
        hold("btnA"); // over the handle from the right: counter-clockwise, on, and on to the left
        ASSERT_TRUE(framesUntil(400, [this] { return position("ice").x < 3.0f; }));
        lift("btnA");
        frames(10);
        ASSERT_TRUE(lever().on());

        hold("btnD");
        ASSERT_TRUE(framesUntil(200, [this] { return position("ice").x > 4.8f; }));
        if (c.jumps) {
            hold("btnW");
            frames(6);
            lift("btnW");
        }
        const bool passed = framesUntil(300, [this] { return position("ice").x > 9.0f; });
        lift("btnD");
        ASSERT_TRUE(passed) << "back over the lever, at " << position("ice").x;
        frames(30);
        EXPECT_EQ(lever().on(), c.onAfter) << "the handle stands at " << leverAngle();
    }
}

} // namespace
} // namespace game
