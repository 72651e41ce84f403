#pragma once

// Engine-internal: what the physics world keeps per body and per collider. Only the physics
// sources include this header; it is the one place besides them that names Box2D types.

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

namespace detail {

struct ColliderRecord;

/// A Box2D body and what places it.
struct BodyRecord {
    b2Body* body = nullptr;
    /// The object whose transform places the body; nullptr for the shared static body, which
    /// sits at the world origin and carries the colliders of objects that have not moved.
    GameObject* object = nullptr;
    /// The component that asked for the body; nullptr for the static body of an object that has
    /// colliders and no Rigidbody2D but has moved.
    Rigidbody2D* rigidbody = nullptr;
    std::vector<ColliderRecord*> colliders;
    std::uint64_t syncedVersion = 0; ///< the transform version that the body's placement matches
    Pose2 syncedPose;                ///< the placement the body was last given or last wrote back
    bool movedThisStep = false; ///< moved by code in the sync of the step being taken
    bool reportedBadPlacement = false;
};

/// A collider in the world: its fixtures on the body that carries it.
struct ColliderRecord {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    Affine2 placement;               ///< collider space to body space, as the fixtures were built
    std::uint64_t syncedVersion = 0; ///< the transform version that `placement` was checked at
    std::uint64_t serial = 0;        ///< order of entry into the world; orders the notices
    glm::vec2 upInBody{0.0f, 1.0f};  ///< the collider's up, in body space (one-way surfaces)
    bool oneWay = false;
    bool reportedBadPlacement = false;
    bool removed = false;            ///< out of the world; its slot goes at the next compaction
};

inline ColliderRecord* recordOf(const b2Fixture* fixture) {
    // Box2D 2.4 has no const accessor for the user data; reading it changes nothing.
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

b2BodyType box2dType(Rigidbody2D::BodyType type);

/// Sets the body's mass to its Rigidbody2D's, spread as the colliders' densities say.
void applyMass(BodyRecord& record);

} // namespace detail
} // namespace engine
