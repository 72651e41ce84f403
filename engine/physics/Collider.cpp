/*
 * Guards a collider's properties and ties the collider to the physics world. A setter either
 * refuses a value, logging an error and keeping the old one, or stores it and calls shapeChanged,
 * which asks for a rebuild only while record_ is set. Enabling and disabling hand the collider to
 * the world and take it back.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
    // An unchanged flag returns early, so it costs no rebuild; the numeric setters rebuild even
    // for an equal value.
    if (trigger == trigger_) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider::setOffset(glm::vec2 offset) {
    if (!(std::isfinite(offset.x) && std::isfinite(offset.y))) {
        reportBadValue("collider offset", "must be finite");
        return;
    }
    offset_ = offset;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    if (!acceptNonNegative("friction", friction)) return;
    friction_ = friction;
    shapeChanged();
}

void Collider::setRestitution(float restitution) {
    if (!acceptNonNegative("restitution", restitution)) return;
    restitution_ = restitution;
    shapeChanged();
}

void Collider::setDensity(float density) {
    if (!acceptNonNegative("density", density)) return;
    density_ = density;
    shapeChanged();
}

void Collider::setOneWay(bool oneWay) {
    if (oneWay == oneWay_) return;
    oneWay_ = oneWay;
    shapeChanged();
}

Rigidbody2D* Collider::attachedRigidbody() const {
    return record_ && record_->body ? record_->body->rigidbody : nullptr;
}

void Collider::worldShape(std::vector<ShapePart>& out) const {
    // Passing local-to-world as `toBody` makes the result world space, so no record or body is
    // needed.
    buildShape(shapes::planarPart(transform().localToWorld()), out);
}

void Collider::onEnable() { engine().physics().addCollider(*this); }

void Collider::onDisable() { engine().physics().removeCollider(*this); }

void Collider::shapeChanged() {
    // Without a record the new value is only stored.
    if (record_) engine().physics().rebuildCollider(*this);
}

void Collider::reportBadValue(const char* what, const std::string& problem) const {
    engine().log().error(std::string(what) + " of '" + gameObject().name() + "': " + problem);
}

bool Collider::acceptNonNegative(const char* what, float value) const {
    // The finite test is needed for infinity, which would pass `>= 0`.
    if (std::isfinite(value) && value >= 0.0f) return true;
    reportBadValue(what, std::to_string(value) + " refused, it must be a finite number >= 0");
    return false;
}

} // namespace engine
