#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, StepWritesFallingBodiesBackIntoTheirTransforms) {
    Rigidbody2D& rb = ball("ball", {1.0f, 10.0f});
    GameObject& o = rb.gameObject();
    o.transform().setPosition({1.0f, 10.0f, 3.0f});
    const std::uint64_t before = o.transform().version();
    step(50); // one second

    // Semi-implicit Euler: after n steps y = y0 - g dt² n(n+1)/2.
    const float dt = Time::kFixedStep;
    EXPECT_NEAR(o.transform().position().y, 10.0f - PhysicsWorld::kGravity * dt * dt * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(o.transform().position().x, 1.0f);
    EXPECT_EQ(o.transform().position().z, 3.0f) << "depth is the transform's own";
    EXPECT_NEAR(rb.velocity().y, -PhysicsWorld::kGravity, 1e-3f);
    EXPECT_GT(o.transform().version(), before);
}

TEST_F(PhysicsTest, WriteBackTurnsTheTransformAndKeepsItsOtherTurns) {
    // A box dropped on its corner tips over and settles on a side.
    staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    GameObject& box = object("box", {0.0f, 1.5f});
    box.transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)) *
                                glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    box.addComponent<BoxCollider2D>();
    box.addComponent<Rigidbody2D>();
    step(200);

    const glm::vec3 right = box.transform().rotation() * glm::vec3(1, 0, 0);
    const glm::vec3 depth = box.transform().rotation() * glm::vec3(0, 0, 1);
    const float turn = std::atan2(right.y, right.x);
    EXPECT_NEAR(std::remainder(turn, glm::radians(90.0f)), 0.0f, 0.01f) << "it lies flat on a side";
    EXPECT_NEAR(depth.z, -1.0f, 1e-4f) << "the half turn about y is kept";
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, TransformMovedByCodeTeleportsItsBodyKeepingVelocity) {
    Rigidbody2D& rb = ball("ball", {0.0f, 10.0f});
    rb.setGravityScale(0.0f);
    rb.setVelocity({1.0f, 0.0f});
    step(5);
    rb.transform().setPosition({-20.0f, 3.0f, 0.0f});
    step();

    EXPECT_NEAR(position2(rb.gameObject()).x, -20.0f + Time::kFixedStep, 1e-5f);
    EXPECT_NEAR(position2(rb.gameObject()).y, 3.0f, 1e-5f);
    EXPECT_EQ(rb.velocity(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(physics().raycast({-25.0f, 3.0f}, {1, 0}).collider, rb.gameObject().getComponent<Collider>());
}

TEST(BodySync, ChildBodyRidesAParentMovedByCode) {
    for (const bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "platform with a kinematic body" : "platform without a body");
        TestWorld w;
        GameObject& platform = w.staticBox("platform", {0.0f, 0.0f}, {4.0f, 0.5f}); // top at 0.25
        if (kinematic) platform.addComponent<Rigidbody2D>().setKinematic(true);
        GameObject& rider = w.object("rider", {0.0f, 0.75f});
        rider.addComponent<BoxCollider2D>();
        w.listen(rider);
        w.body(rider);
        rider.transform().setParent(&platform.transform());
        w.step(20); // settle

        // Up and to the right at 0.5 m per second, a little every step, as the mechanisms do it.
        const glm::vec2 start = position2(rider);
        for (int i = 0; i < 50; ++i) {
            platform.transform().setPosition(platform.transform().position() + glm::vec3(0.02f, 0.01f, 0.0f));
            w.step();
        }
        const glm::vec2 moved = position2(rider) - start;
        EXPECT_NEAR(moved.x, 1.0f, 1e-3f);
        EXPECT_NEAR(moved.y, 0.5f, 0.01f);
        EXPECT_NEAR(position2(rider).y - position2(platform).y, 0.75f, 0.02f) << "still on top";

        // Touching all along: one enter, a stay every later step, no exit.
        const auto enters = only(w.heard("rider"), "enter");
        ASSERT_EQ(enters.size(), 1u);
        EXPECT_EQ(only(w.heard("rider"), "stay").size(), static_cast<std::size_t>(w.steps - enters[0].step));
        EXPECT_TRUE(only(w.heard("rider"), "exit").empty());
    }
}

TEST_F(PhysicsTest, ChildOfABodyMovedByTheSolverIsCarriedOnce) {
    // A kinematic platform with a velocity carries its child by friction; the platform's own
    // write-back must not move the child a second time.
    GameObject& platform = staticBox("platform", {0.0f, 0.0f}, {6.0f, 0.5f});
    platform.getComponent<Collider>()->setFriction(1.0f);
    Rigidbody2D& lift = platform.addComponent<Rigidbody2D>();
    lift.setKinematic(true);
    GameObject& rider = object("rider", {0.0f, 0.75f});
    rider.addComponent<BoxCollider2D>().setFriction(1.0f);
    body(rider);
    rider.transform().setParent(&platform.transform());
    step(20);

    const glm::vec2 start = position2(rider);
    lift.setVelocity({1.0f, 0.0f});
    step(50);
    EXPECT_NEAR(position2(platform).x, 1.0f, 1e-4f);
    EXPECT_NEAR(position2(rider).x - start.x, 1.0f, 0.08f) << "friction lags it a little, no more";
    // Transform and body agree: a ray meets the rider's left side where its transform says.
    const RaycastHit2D hit = physics().raycast({-10.0f, position2(rider).y}, {1, 0});
    EXPECT_NEAR(hit.point.x, position2(rider).x - 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, DynamicChildKeepsItsOwnVelocityWhileRiding) {
    GameObject& carrier = object("carrier", {0.0f, 0.0f}); // no collider: only moves its children
    Rigidbody2D& rb = ball("ball", {0.0f, 20.0f});
    rb.transform().setParent(&carrier.transform());
    step(10);
    const glm::vec2 velocity = rb.velocity();
    const glm::vec2 before = position2(rb.gameObject());

    carrier.transform().setPosition({5.0f, 0.0f, 0.0f});
    step();
    EXPECT_NEAR(position2(rb.gameObject()).x, before.x + 5.0f, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, velocity.y - PhysicsWorld::kGravity * Time::kFixedStep, 1e-4f);
    EXPECT_EQ(rb.velocity().x, 0.0f);
}

TEST(BodySync, ACarriedBodyIsHeldBackByWhatItMeetsAndSlipsOnItsCarrier) {
    // An object moved by code carries a child ball towards terrain (a ceiling above, a wall ahead):
    // the ball goes up to it and no further, while its carrier goes on. The carrier is a
    // platform the ball stands on, or a bare object that only moves its children (the ball then
    // floats, and nothing but the carry brings it to the obstacle).
    struct Case {
        const char* what;
        bool platform;
        glm::vec2 step;     // the carrier's move per step
        glm::vec2 obstacle; // centre of a block across the way
        glm::vec2 obstacleSize;
        glm::vec2 axis; // the direction in which the ball is stopped
        float stop;     // where along `axis` the ball's centre must stay behind
    };
    const Case cases[] = {
        {"on a platform, up into a ceiling", true, {0.0f, 0.02f}, {0.0f, 2.75f}, {6.0f, 0.5f}, {0, 1}, 2.25f},
        {"on a platform, along into a wall", true, {0.02f, 0.0f}, {2.25f, 1.0f}, {0.5f, 3.0f}, {1, 0}, 1.75f},
        {"floating, up into a ceiling", false, {0.0f, 0.02f}, {0.0f, 2.75f}, {6.0f, 0.5f}, {0, 1}, 2.25f},
        {"floating, along into a wall", false, {0.02f, 0.0f}, {2.25f, 1.0f}, {0.5f, 3.0f}, {1, 0}, 1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& carrier = c.platform ? w.staticBox("platform", {0.0f, 0.0f}, {2.0f, 0.5f}) // top at 0.25
                                         : w.object("carrier", {0.0f, 0.0f});
        w.staticBox("obstacle", c.obstacle, c.obstacleSize);
        Rigidbody2D& ball = w.ball("ball", {0.0f, 0.5f}, 0.25f);
        if (!c.platform) ball.setGravityScale(0.0f);
        ball.transform().setParent(&carrier.transform());
        w.step(10);
        float reached = -1e9f;
        for (int i = 0; i < 150; ++i) {
            carrier.transform().setPosition(carrier.transform().position() + glm::vec3(c.step, 0.0f));
            w.step();
            reached = std::max(reached, glm::dot(position2(ball.gameObject()), c.axis));
            ASSERT_LE(reached, c.stop + 0.01f) << "pushed into it at step " << i;
        }
        EXPECT_NEAR(reached, c.stop, 0.02f) << "carried up to it";
        EXPECT_GT(glm::dot(position2(carrier), c.axis), c.stop + 0.3f) << "the carrier went on";
        EXPECT_EQ(ball.transform().parent(), &carrier.transform()) << "still its child: riding is the game's to end";
    }
}

TEST(BodySync, AColliderMovedByCodePassesThroughABodyItWouldCrush) {
    // A block moved by code pushes a dynamic ball, except against what never gives way: pressed
    // against the ground (static, or a kinematic lift at rest) or a wall, the ball stays where it
    // is and the block passes through it.
    struct Case {
        const char* what;
        glm::vec2 blockStart;
        glm::vec2 step;
        bool wall;           // a wall at x = 2 behind the ball
        bool kinematicFloor; // the ground is a kinematic body at rest
        bool pushed;
    };
    const Case cases[] = {
        {"coming down on it", {0.0f, 3.0f}, {0.0f, -0.02f}, false, false, false},
        {"coming down on it on a kinematic floor", {0.0f, 3.0f}, {0.0f, -0.02f}, false, true, false},
        {"its very first move is onto it", {0.0f, 0.75f}, {0.0f, -0.05f}, false, false, false},
        {"sliding into it on open ground", {-2.0f, 0.5f}, {0.02f, 0.0f}, false, false, true},
        {"sliding into it against a wall", {-2.0f, 0.5f}, {0.02f, 0.0f}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& ground = w.staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
        if (c.kinematicFloor) ground.addComponent<Rigidbody2D>().setKinematic(true);
        if (c.wall) w.staticBox("wall", {2.25f, 1.5f}, {0.5f, 3.0f});
        Rigidbody2D& ball = w.ball("ball", {c.wall ? 1.74f : 0.0f, 0.25f}, 0.25f);
        w.listen(ball.gameObject());
        GameObject& block = w.staticBox("block", c.blockStart, {1.0f, 0.5f});
        w.step(10);
        const glm::vec2 start = position2(ball.gameObject());
        for (int i = 0; i < 200; ++i) {
            block.transform().setPosition(block.transform().position() + glm::vec3(c.step, 0.0f));
            w.step();
            ASSERT_GE(position2(ball.gameObject()).y, 0.25f - 0.01f) << "pressed into the ground at step " << i;
            if (c.wall) {
                ASSERT_LE(position2(ball.gameObject()).x, 1.76f) << "pressed into the wall at step " << i;
            }
        }
        const float moved = glm::length(position2(ball.gameObject()) - start);
        if (c.pushed) {
            EXPECT_GT(moved, 1.0f);
        } else {
            EXPECT_LT(moved, 0.05f);
            bool passedThrough = false;
            for (const HeardNotice& n : w.heard("ball")) passedThrough |= n.other == "block" && !n.enabled;
            EXPECT_TRUE(passedThrough) << "its notices say the block had no response";
        }
    }
}

TEST_F(PhysicsTest, KinematicSwitchDropsGravityAndBringsItBack) {
    Rigidbody2D& rb = ball("ball", {0.0f, 0.0f});
    step(10);
    rb.setVelocity({0.0f, 0.1f});
    rb.setKinematic(true);
    const float y0 = position2(rb.gameObject()).y;
    step(50);
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_EQ(rb.velocity(), glm::vec2(0.0f, 0.1f));
    EXPECT_NEAR(position2(rb.gameObject()).y - y0, 0.1f, 1e-4f) << "drifts at 0.1 m/s for a second";

    // Not pushed either: a dynamic ball dropped on it bounces off, the kinematic one stays on course.
    ball("falling", {0.0f, 1.5f});
    step(30);
    EXPECT_EQ(rb.velocity(), glm::vec2(0.0f, 0.1f));

    rb.setKinematic(false);
    rb.setVelocity({0.0f, 0.0f});
    step(10);
    EXPECT_NEAR(rb.velocity().y, -PhysicsWorld::kGravity * 10 * Time::kFixedStep, 0.05f);
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeKeepsItsContacts) {
    GameObject& ledge = staticBox("ledge", {0.0f, 0.0f}, {6.0f, 0.5f});
    listen(ledge);
    Rigidbody2D& rb = ball("ball", {0.0f, 1.0f});
    ASSERT_TRUE(stepUntil([&] { return hears("ledge", "enter"); }));
    step(10);

    // The ball is not a child of the ledge: a teleported collider carries nothing, so the ledge
    // slides away under the ball, which stays where it is, touching throughout.
    for (int i = 0; i < 40; ++i) {
        ledge.transform().setPosition(ledge.transform().position() + glm::vec3(0.02f, 0.0f, 0.0f));
        step();
    }
    EXPECT_TRUE(only(heard("ledge"), "exit").empty());
    EXPECT_EQ(only(heard("ledge"), "enter").size(), 1u);
    EXPECT_NEAR(position2(rb.gameObject()).y, 0.75f, 0.02f);
    EXPECT_NEAR(position2(rb.gameObject()).x, 0.0f, 1e-3f);
    EXPECT_NEAR(physics().raycast({-10.0f, 0.0f}, {1, 0}).point.x, 0.8f - 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, NoStepsWhileTimeStandsStill) {
    listen(staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f}));
    Rigidbody2D& rb = ball("ball", {0.0f, 3.0f});
    engine.time().setTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) engine.frame();
    EXPECT_EQ(position2(rb.gameObject()).y, 3.0f);
    EXPECT_TRUE(heard("ground").empty());

    engine.time().setTimeScale(1.0f);
    for (int i = 0; i < 120; ++i) engine.frame();
    EXPECT_NEAR(position2(rb.gameObject()).y, 0.5f, 0.02f);
    EXPECT_FALSE(heard("ground").empty());
}

} // namespace
} // namespace engine::testing
