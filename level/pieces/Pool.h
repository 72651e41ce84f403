#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
struct PrefabContext;
} // namespace engine

namespace game {

/// How a pool of a given depth is split: a solid bed that fills the basin to a little below the
/// rim, which the characters stand on, and the liquid above it, whose trigger stops a little below
/// the rim so that a character walking past on the ground beside it does not touch it. Local to
/// the pool's centre, y up.
struct PoolLayout {
    float bedHeight;
    glm::vec2 bedCentre;
    glm::vec2 triggerCentre;
    glm::vec2 triggerSize;
};

PoolLayout poolLayout(glm::vec2 size);

/// The pictures of one liquid: a surface row and the body that repeats under it, the animator
/// controller that keeps it moving, and optionally the light it throws over its rim and bubbles.
struct PoolArt {
    const char* surface;
    const char* body;
    const char* animation;
    const char* glow = nullptr;
    bool bubbles = false;
};

/// A basin as wide as its rectangle, everything on it tagged `tag`: the liquid trigger on
/// the root, the bed on the child "bed", the pictures on the children "surface", "body", "glow"
/// and "bubbleA" to "bubbleC" (each bubble's picture on its child "b"), played by the root's
/// animator.
engine::GameObject* buildPool(engine::PrefabContext& context, const char* tag, PoolArt art);

} // namespace game
