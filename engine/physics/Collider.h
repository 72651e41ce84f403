#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Rigidbody2D;

namespace detail {
struct ColliderRecord;
class ContactTracker;
}

/// The base of the 2D colliders: a solid or trigger shape of its object in the physics world.
///
/// A collider is in the world while it is enabled on an active object: its fixtures are made in
/// onEnable and removed in onDisable (also on destroy and scene unload), so disabling it, hiding
/// its object or destroying it ends its contacts; it hears nothing more, and the other sides hear
/// their exit notices after the next step. It moves with the nearest enabled Rigidbody2D on its
/// object or an ancestor; without one it is static.
///
/// The object's world placement applies to the shape: position, rotation about z and scale (a
/// circle's radius takes the larger of the two scales). Units: metres. Every setter takes effect
/// at once; bad values are refused with an error in the log.
class Collider : public Component {
public:
    /// A trigger does not collide; it reports overlaps to both sides (onTriggerEnter/Stay/Exit).
    /// Ray queries meet triggers.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// Shifts the shape in the object's own space.
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset);
    /// Friction coefficient (>= 0); two colliders use the square root of the product. 0.4 when created.
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Bounciness (>= 0); two colliders use the larger. 0 when created.
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);
    /// kg/m² (>= 0). It spreads the body's mass over its colliders; Rigidbody2D::mass sets the total.
    float density() const { return density_; }
    void setDensity(float density);
    /// A one-way surface: solid only for what meets it from the side its object's up (local +y)
    /// points to. A contact that starts from any other side gets no response for as long as it
    /// lasts (a body jumps up through it), and its notices say enabled = false.
    bool oneWay() const { return oneWay_; }
    void setOneWay(bool oneWay);

    /// The body this collider moves with; nullptr when it is static or not in the world.
    Rigidbody2D* attachedRigidbody() const;

    /// Appends the collider's shape in world space as its object is placed now, whether or not it
    /// is in the world (checks over a scene that is not live; see ShapeQuery.h).
    void worldShape(std::vector<ShapePart>& out) const;

    void onEnable() override;
    void onDisable() override;

protected:
    /// Appends this collider's shape (its offset included), mapped by `toBody` from the object's
    /// space into the space of the body that carries it.
    virtual void buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const = 0;
    /// A subclass calls this after a change of its shape data: a collider in the world is rebuilt.
    void shapeChanged();
    /// Logs a refused value: "<what> of <object>: <problem>".
    void reportBadValue(const char* what, const std::string& problem) const;

private:
    friend class PhysicsWorld;
    friend class detail::ContactTracker;

    bool acceptNonNegative(const char* what, float value) const;

    detail::ColliderRecord* record_ = nullptr;
    glm::vec2 offset_{0.0f};
    float friction_ = 0.4f;
    float restitution_ = 0.0f;
    float density_ = 1.0f;
    bool trigger_ = false;
    bool oneWay_ = false;
};

} // namespace engine
