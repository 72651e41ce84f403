#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D;

namespace detail {
struct BodyRecord;
/// The body's record while it is in the world, else nullptr (engine-internal).
BodyRecord* bodyRecordOf(const Rigidbody2D& body);
} // namespace detail

/// Gives its object a body in the physics world. Colliders on the object and on its descendants
/// (down to the next Rigidbody2D) make the body's shape; an object with colliders and no
/// Rigidbody2D anywhere above it is static.
///
/// The body exists while this component is enabled on an active object (made in onEnable,
/// removed in onDisable). Transform sync: moving the transform by code, or moving an ancestor,
/// teleports the body before the next step (a dynamic body keeps its velocity), so a body that is
/// the child of an object moved by code rides it; after each step a dynamic or kinematic body that
/// the solver moved writes its world position and rotation back into the transform. (A parent
/// moved by the solver, a kinematic body with a velocity, carries its children by friction only.)
///
/// Units: metres, seconds, kilograms. Every setter takes effect at once, also before the body
/// exists.
class Rigidbody2D : public Component {
public:
    enum class BodyType {
        Dynamic,   ///< moved by gravity, collisions and its velocity
        Kinematic, ///< moved only by its velocity: no gravity, not pushed by collisions
        Static,    ///< never moves by itself
    };

    BodyType bodyType() const { return type_; }
    /// Switchable at run time; switching keeps the velocity (a static body has none).
    void setBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    /// true: kinematic; false: dynamic.
    void setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Linear velocity, m/s.
    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    /// Total mass in kg (> 0); the colliders' densities only spread it. 1 kg when created.
    float mass() const { return mass_; }
    void setMass(float mass);
    /// Multiplies gravity for this body (0: floats).
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// No turning, whatever hits the body.
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    /// Slows the linear velocity over time, 1/s (>= 0).
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);

    /// Whether pushing the body along `direction` would press it against something that never
    /// gives way (terrain, pieces, movers) that it touches on that side, as the last step left its
    /// contacts. Code that moves a body by hand asks first, so as not to drive it into a ceiling
    /// or through a wall. False while the body is not in the world.
    bool blockedToward(glm::vec2 direction) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend detail::BodyRecord* detail::bodyRecordOf(const Rigidbody2D& body);

    detail::BodyRecord* record_ = nullptr;
    BodyType type_ = BodyType::Dynamic;
    glm::vec2 velocity_{0.0f};
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    bool fixedRotation_ = false;
};

} // namespace engine
