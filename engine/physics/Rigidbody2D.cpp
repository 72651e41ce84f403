/*
 * Keeps a body's settings in the component and passes them on to the Box2D body while record_ is
 * non-null, so a setter also works before the body exists. Velocity is the exception on reading:
 * with a record it comes from the solver, not from velocity_. Calls that make Box2D recompute mass
 * from densities must be followed by applyMass, which puts the component's mass back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CrushRule.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

using shapes::finite;

} // namespace

namespace detail {

b2BodyType box2dType(Rigidbody2D::BodyType type) {
    switch (type) {
    case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static: return b2_staticBody;
    // Dynamic leaves the switch and shares the final return, so a value outside the enum also
    // becomes dynamic.
    case Rigidbody2D::BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

BodyRecord* bodyRecordOf(const Rigidbody2D& body) { return body.record_; }

void applyMass(BodyRecord& record) {
    b2Body* body = record.body;
    if (!record.rigidbody || body->GetType() != b2_dynamicBody) return;
    // Starting again from the densities keeps repeated calls from scaling an already scaled
    // result.
    body->ResetMassData(); // the spread the densities give
    b2MassData data;
    body->GetMassData(&data);
    const float mass = record.rigidbody->mass();
    const float centreSq = b2Dot(data.center, data.center);
    // Box2D gives and takes inertia about the body origin, so the centre's share comes off before
    // scaling and goes back with the new mass. With mass 2, centre (1, 0), inertia 3 and a new
    // mass of 4: (3 - 2) * 2 = 2 about the centre, then 2 + 4 = 6.
    if (data.mass > 0.0f) {
        // Same spread, new total: inertia about the centre scales with the mass.
        const float aboutCentre = (data.I - data.mass * centreSq) * (mass / data.mass);
        // Too little to tell from float noise (a tiny shape far from the origin): no turning,
        // rather than a negative inertia.
        data.I = aboutCentre > 1e-4f * mass * (1.0f + centreSq) ? aboutCentre + mass * centreSq : 0.0f;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

} // namespace detail

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    // Clearing the stored copy too keeps an old velocity from returning when the type is switched
    // back before a body exists.
    if (type == BodyType::Static) velocity_ = glm::vec2(0.0f);
    if (!record_) return;
    record_->body->SetType(detail::box2dType(type));
    // SetType recomputes the mass from the densities, so the set mass has to be applied after it.
    detail::applyMass(*record_);
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!record_) return velocity_;
    const b2Vec2 v = record_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
    if (!finite(velocity)) {
        engine().log().error("velocity of '" + gameObject().name() + "' refused: it must be finite");
        return;
    }
    if (type_ == BodyType::Static) return;
    velocity_ = velocity;
    if (record_) record_->body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::setMass(float mass) {
    if (!(std::isfinite(mass) && mass > 0.0f)) {
        engine().log().error("mass of '" + gameObject().name() + "' refused: " + std::to_string(mass) +
                             " is not a finite number above 0");
        return;
    }
    mass_ = mass;
    if (record_) detail::applyMass(*record_);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        engine().log().error("gravity scale of '" + gameObject().name() + "' refused: it must be finite");
        return;
    }
    gravityScale_ = scale;
    if (record_) record_->body->SetGravityScale(scale);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    if (fixed == fixedRotation_) return;
    fixedRotation_ = fixed;
    if (!record_) return;
    record_->body->SetFixedRotation(fixed);
    // SetFixedRotation also resets the mass data, hence the second pass.
    detail::applyMass(*record_);
}

void Rigidbody2D::setLinearDamping(float damping) {
    if (!(std::isfinite(damping) && damping >= 0.0f)) {
        engine().log().error("linear damping of '" + gameObject().name() + "' refused: " + std::to_string(damping) +
                             " is not a finite number >= 0");
        return;
    }
    linearDamping_ = damping;
    if (record_) record_->body->SetLinearDamping(damping);
}

void Rigidbody2D::onEnable() { engine().physics().addBody(*this); }

void Rigidbody2D::onDisable() { engine().physics().removeBody(*this); }

bool Rigidbody2D::blockedToward(glm::vec2 direction) const {
    // The push comes from code, not from another body, so there is no pusher's contact to leave
    // out.
    return record_ && detail::pinnedAgainst(*record_->body, b2Vec2(direction.x, direction.y), nullptr);
}

} // namespace engine
