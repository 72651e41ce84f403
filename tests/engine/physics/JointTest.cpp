#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::testing {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// A dynamic plank of `size` centred at `centre`, free to turn.
    Rigidbody2D& plank(const std::string& name, glm::vec2 centre, glm::vec2 size) {
        GameObject& o = object(name, centre);
        o.addComponent<BoxCollider2D>().setSize(size);
        return o.addComponent<Rigidbody2D>();
    }
    HingeJoint2D& hinge(Rigidbody2D& held, glm::vec2 pivot) {
        auto& joint = object("hinge", pivot).addComponent<HingeJoint2D>();
        joint.body = refTo(&held);
        return joint;
    }
    static float turnOf(const GameObject& o) { return o.transform().rotationZDegrees(); }
};

TEST_F(JointTest, AHingedPlankSwingsAboutItsPivotAndStopsAtItsLimit) {
    // A plank lying level with its left end on the pivot falls clockwise, about that end.
    Rigidbody2D& rb = plank("plank", {1.0f, 5.0f}, {2.0f, 0.2f});
    HingeJoint2D& joint = hinge(rb, {0.0f, 5.0f});
    joint.useLimits = true;
    joint.lowerAngle = -60.0f;
    joint.upperAngle = 10.0f;
    step(); // made in this step
    ASSERT_TRUE(joint.connected());

    float lowest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        step();
        lowest = std::min(lowest, joint.angle());
        // Its origin stays one metre from the pivot: it turns, it does not fall away.
        EXPECT_NEAR(glm::distance(position2(rb.gameObject()), glm::vec2(0.0f, 5.0f)), 1.0f, 0.01f);
    }
    EXPECT_NEAR(joint.angle(), -60.0f, 1.0f) << "it rests on its lower limit";
    EXPECT_GT(lowest, -62.0f) << "and never swung far past it";
    EXPECT_NEAR(turnOf(rb.gameObject()), joint.angle(), 0.05f) << "held to the world: the angle is its world turn";
}

TEST_F(JointTest, AHingeMotorAtSpeedZeroHoldsALeverWhereItIsLeft) {
    // An upright lever, pivot at its foot, tipped 20 degrees: gravity tips it further unless its
    // friction holds it.
    for (const float friction : {0.0f, 5.0f}) {
        SCOPED_TRACE(friction);
        TestWorld w;
        GameObject& o = w.object("lever", {0.0f, 1.0f});
        o.transform().setRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1)));
        o.transform().setPosition({-std::sin(glm::radians(20.0f)), std::cos(glm::radians(20.0f)), 0.0f});
        o.addComponent<BoxCollider2D>().setSize({0.2f, 2.0f});
        Rigidbody2D& rb = o.addComponent<Rigidbody2D>();
        auto& joint = w.object("pivot", {0.0f, 0.0f}).addComponent<HingeJoint2D>();
        joint.body = refTo(&rb);
        joint.useLimits = true;
        joint.lowerAngle = -40.0f;
        joint.upperAngle = 40.0f;
        joint.useMotor = friction > 0.0f;
        joint.maxMotorTorque = friction;
        w.step(100);
        EXPECT_NEAR(joint.angle(), friction > 0.0f ? 20.0f : 40.0f, 0.5f);
        EXPECT_NEAR(joint.angularSpeed(), 0.0f, 0.5f) << "at rest";
    }
}

TEST_F(JointTest, AJointWaitsForItsBodiesAndComesBackWithThem) {
    Rigidbody2D& rb = plank("plank", {1.0f, 5.0f}, {2.0f, 0.2f});
    rb.setEnabled(false);
    HingeJoint2D& joint = hinge(rb, {0.0f, 5.0f});
    step();
    EXPECT_FALSE(joint.connected()) << "its body is not in the world";

    rb.setEnabled(true);
    step(20);
    EXPECT_TRUE(joint.connected());
    EXPECT_LT(joint.angle(), -5.0f);

    // The body leaves (Box2D ends the joint with it) and comes back: the joint is made again.
    rb.gameObject().setActive(false);
    EXPECT_FALSE(joint.connected());
    rb.gameObject().setActive(true);
    step(20);
    EXPECT_TRUE(joint.connected());
    EXPECT_NEAR(glm::distance(position2(rb.gameObject()), glm::vec2(0.0f, 5.0f)), 1.0f, 0.01f);

    // Destroyed: the joint reads as not made and nothing dangles.
    scene().destroy(rb.gameObject());
    engine.frame();
    step(2);
    EXPECT_FALSE(joint.connected());
}

TEST_F(JointTest, ASliderKeepsItsBodyOnTheRailBetweenItsLimits) {
    // A rail tilted 30 degrees down to the right; the block starts 1 m along it and slides down.
    GameObject& railObject = object("rail", {0.0f, 5.0f});
    railObject.transform().setRotation(glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 0, 1)));
    const glm::vec2 along{std::cos(glm::radians(-30.0f)), std::sin(glm::radians(-30.0f))};
    Rigidbody2D& rb = plank("block", glm::vec2(0.0f, 5.0f) + along, {0.5f, 0.5f});
    auto& rail = railObject.addComponent<SliderJoint2D>();
    rail.body = refTo(&rb);
    rail.useLimits = true;
    rail.lowerTranslation = -1.0f;
    rail.upperTranslation = 3.0f;
    EXPECT_NEAR(rail.translation(), 1.0f, 1e-4f) << "read from the transforms before it is made";
    step(200);

    EXPECT_NEAR(rail.translation(), 3.0f, 0.01f) << "it slid down to the upper end";
    const glm::vec2 offset = position2(rb.gameObject()) - glm::vec2(0.0f, 5.0f);
    EXPECT_NEAR(offset.x * along.y - offset.y * along.x, 0.0f, 0.01f) << "on the rail's line";
    EXPECT_NEAR(glm::dot(offset, along), 3.0f, 0.01f) << "its origin, 3 m along from the rail's";
    EXPECT_NEAR(turnOf(rb.gameObject()), 0.0f, 0.01f) << "it keeps its turn";
}

TEST_F(JointTest, BadJointValuesAreLoggedAndDegradeSafely) {
    Rigidbody2D& rb = plank("plank", {1.0f, 5.0f}, {2.0f, 0.2f});
    HingeJoint2D& joint = hinge(rb, {0.0f, 5.0f});
    joint.useLimits = true;
    joint.lowerAngle = 10.0f;
    joint.upperAngle = -10.0f;
    step(60);
    EXPECT_TRUE(logHasError("lowerAngle is above upperAngle"));
    EXPECT_LT(joint.angle(), -30.0f) << "made without its limits";

    auto& self = object("selfJoint", {0.0f, 0.0f}).addComponent<HingeJoint2D>();
    self.body = refTo(&rb);
    self.connectedBody = refTo(&rb);
    step();
    EXPECT_FALSE(self.connected());
    EXPECT_TRUE(logHasError("the same"));
}

} // namespace
} // namespace engine::testing
