#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Collider;
class GameObject;

/// One point of a contact, in world space (metres).
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    /// Unit normal pointing from the other collider towards the collider that hears the notice:
    /// flat ground under a body gives (0, 1) to the body, and (0, -1) to the ground.
    glm::vec2 normal{0.0f};
};

/// What a collision notice tells one side of a contact.
struct Collision {
    Collider* collider = nullptr;      ///< the other side's collider
    GameObject* gameObject = nullptr;  ///< the other side's object
    Collider* otherCollider = nullptr; ///< this side's own collider
    /// One or two points, as the solver found them after the step. Empty in exit notices.
    std::vector<ContactPoint2D> contacts;
    /// False when the solver gives the contact no response (a one-way surface met from below).
    /// In an exit notice: the value the contact last had.
    bool enabled = true;
};

} // namespace engine
