#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Collider;
class Scene;

/// One collider met by a ray of raycastShapes.
struct ShapeHit {
    const Collider* collider = nullptr;
    glm::vec2 point{0.0f}; ///< where the ray first meets it, world metres
    float distance = 0.0f; ///< from the origin
};

// Queries over the colliders of a scene as their objects are placed now, whether or not they are
// in the physics world: the scene checker's view of a level that never goes live. They take what
// the physics world's ray query takes (enabled colliders on active objects, triggers included,
// the ignore-ray layer left out) and read shapes as it does: circles and polygons are solid, edge
// lines are lines (a point is never inside one).

/// Every collider the ray from `origin` along `direction` meets within `maxDistance`, nearest
/// first, each once (at its nearest point). A collider that contains the origin is met there, at
/// distance 0. A zero or non-finite direction meets nothing.
std::vector<ShapeHit> raycastShapes(const Scene& scene, glm::vec2 origin, glm::vec2 direction, float maxDistance);

/// The colliders whose solid shape contains `point`.
std::vector<const Collider*> collidersAt(const Scene& scene, glm::vec2 point);

} // namespace engine
