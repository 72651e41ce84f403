/*
 * A collider described by one width and height, initially 1 by 1.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
public:
    glm::vec2 size{1.0f, 1.0f};
};

} // namespace engine
