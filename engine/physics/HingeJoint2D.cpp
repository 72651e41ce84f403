/*
 * Registers the hinge's fields and reads its motion in degrees. Both readings come from the Box2D
 * joint while it is made; otherwise the angle is worked out from the transforms and the speed is
 * 0.
 */
#include "engine/physics/HingeJoint2D.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scenes/Fields.h"

namespace engine {

namespace {

float worldTurn(const Transform& t) { return shapes::poseOf(shapes::planarPart(t.localToWorld())).angle; }

} // namespace

// Only `body` is required, since an empty connectedBody means the world.
void HingeJoint2D::describe(Fields<HingeJoint2D>& f) {
    f.field("body", &HingeJoint2D::body)
        .required()
        .field("connectedBody", &HingeJoint2D::connectedBody)
        .field("collideConnected", &HingeJoint2D::collideConnected)
        .field("useLimits", &HingeJoint2D::useLimits)
        .field("lowerAngle", &HingeJoint2D::lowerAngle)
        .field("upperAngle", &HingeJoint2D::upperAngle)
        .field("useMotor", &HingeJoint2D::useMotor)
        .field("motorSpeed", &HingeJoint2D::motorSpeed)
        .field("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
}

float HingeJoint2D::angle() const {
    // The cast holds because JointSet::make creates a revolute joint for every HingeJoint2D.
    if (connected()) return glm::degrees(static_cast<const b2RevoluteJoint*>(record()->made)->GetJointAngle());
    const Rigidbody2D* held = body.get();
    if (!held) return 0.0f;
    float turn = worldTurn(held->transform());
    if (const Rigidbody2D* other = connectedBody.get()) turn -= worldTurn(other->transform());
    // The difference of two turns can leave the half-turn range, so it is wrapped: 170 minus -170
    // gives 340, which becomes -20 degrees.
    return glm::degrees(std::remainder(turn, 2.0f * glm::pi<float>()));
}

float HingeJoint2D::angularSpeed() const {
    if (!connected()) return 0.0f;
    return glm::degrees(static_cast<const b2RevoluteJoint*>(record()->made)->GetJointSpeed());
}

} // namespace engine
