#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// Keeps an interface element over a point of the world: each frame, after every update and
/// before drawing, the element's pivot is put where the main camera shows `target`'s world
/// position plus `offset` (world units). Nothing moves while the target is missing or there is no
/// camera. For bars and signs that belong to a place in the level.
class WorldAnchor : public Component {
public:
    Ref<GameObject> target;
    glm::vec2 offset{0.0f};

    void lateUpdate() override;
};

} // namespace engine
