#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class Collider;
class Engine;
class Joint2D;
class Rigidbody2D;

/// The result of a ray query; converts to false when nothing was met.
struct RaycastHit2D {
    Collider* collider = nullptr;
    glm::vec2 point{0.0f};  ///< where the ray meets the collider, world metres
    glm::vec2 normal{0.0f}; ///< the surface normal there (facing the ray's origin)
    float distance = 0.0f;  ///< from the origin to `point`
    std::string tag;        ///< the tag of the collider's object

    explicit operator bool() const { return collider != nullptr; }
};

/// The 2D physics world of the engine. World units are metres, y points up, gravity is
/// (0, -kGravity) m/s².
///
/// The engine calls step() once per fixed step, right after every component's fixedUpdate, and
/// never while the time scale is 0. A step: transforms moved since the last step teleport their
/// bodies; the solver runs; every moving body writes its placement back into its transform; then
/// the contact and trigger notices are delivered (outside the solver, so that handlers may create
/// and destroy bodies and colliders).
///
/// Notices (Component::onCollisionEnter/Stay/Exit and onTriggerEnter/Stay/Exit) go to the
/// enabled components of both colliders' objects, and of the objects of their bodies where those
/// differ. Enter comes in the step in which two colliders start touching, Stay in every later step
/// while they still touch, Exit in the first step in which they no longer do. A collider that is disabled, whose object
/// is hidden, or that is destroyed hears nothing more; the other side hears its exit after the
/// next step. Contacts and overlaps need a dynamic body on at least one side: kinematic and
/// static things never meet each other.
///
/// Joints (HingeJoint2D, SliderJoint2D) are made at the start of the first step in which their
/// bodies are both in the world, before the solver runs; see Joint2D.
///
/// Nothing moved by code crushes a body. A collider moved by code, or a kinematic body on the move,
/// pushes dynamic bodies out of its way, except one it would press against something that never
/// gives way (a static or kinematic collider: terrain, level pieces, other movers) touching it from
/// the other side: that contact gets no response for the step (its notices say enabled = false),
/// and the mover passes through the body. A body carried by a parent moved by code is held back
/// by what it meets on the way, as by any contact.
class PhysicsWorld {
public:
    static constexpr float kGravity = 9.81f;
    /// How far a ray query reaches: far beyond any level.
    static constexpr float kRayLength = 10000.0f;

    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// One fixed step of `dt` seconds (see above).
    void step(float dt);

    /// The first collider met by a ray from `origin` along `direction` (only its direction counts).
    /// Triggers are met; objects on layers::kIgnoreRaycast are not. A collider that contains the
    /// origin is met at the origin itself (distance 0, normal against the ray). A zero or
    /// non-finite direction meets nothing. The query sees bodies as the last step left them (and
    /// colliders created or changed since).
    RaycastHit2D raycast(glm::vec2 origin, glm::vec2 direction);

private:
    friend class Collider;
    friend class Joint2D;
    friend class Rigidbody2D;

    // The components' way in: they enter and leave the world from onEnable and onDisable.
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    /// Rebuilds the fixtures of a collider whose shape or material changed.
    void rebuildCollider(Collider& collider);
    void addJoint(Joint2D& joint);
    void removeJoint(Joint2D& joint);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
