/*
 * Registers the rail's settings as scene fields and reports where the body sits on the rail and
 * how fast it moves. While connected() holds, both readings come from the Box2D joint; otherwise
 * only the position can be worked out.
 */
#include "engine/physics/SliderJoint2D.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scenes/Fields.h"

namespace engine {

void SliderJoint2D::describe(Fields<SliderJoint2D>& f) {
    f.field("body", &SliderJoint2D::body)
        .required()
        .field("connectedBody", &SliderJoint2D::connectedBody)
        .field("collideConnected", &SliderJoint2D::collideConnected)
        .field("axis", &SliderJoint2D::axis)
        .field("useLimits", &SliderJoint2D::useLimits)
        .field("lowerTranslation", &SliderJoint2D::lowerTranslation)
        .field("upperTranslation", &SliderJoint2D::upperTranslation)
        .field("useMotor", &SliderJoint2D::useMotor)
        .field("motorSpeed", &SliderJoint2D::motorSpeed)
        .field("maxMotorForce", &SliderJoint2D::maxMotorForce);
}

float SliderJoint2D::translation() const {
    // The cast is unchecked and relies on connected() being tested first.
    if (connected()) return static_cast<const b2PrismaticJoint*>(record()->made)->GetJointTranslation();
    const Rigidbody2D* held = body.get();
    if (!held) return 0.0f;
    const Affine2 frame = shapes::planarPart(transform().localToWorld());
    const glm::vec2 along = frame.linear * axis;
    // A zero axis, or a scale that flattens it, cannot be normalised; the negated test catches NaN
    // too.
    if (!(glm::length(along) > 1e-6f)) return 0.0f;
    // Only the part along the rail counts: joint at (2, 0), axis (1, 0), body at (3, 5) gives 1.
    return glm::dot(glm::vec2(held->transform().position()) - frame.translation, glm::normalize(along));
}

float SliderJoint2D::speed() const {
    if (!connected()) return 0.0f;
    return static_cast<const b2PrismaticJoint*>(record()->made)->GetJointSpeed();
}

} // namespace engine
