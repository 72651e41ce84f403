/*
 * Adds a public list of polygon points to the Collider base.
 */
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider2D : public Collider {
public:
    std::vector<glm::vec2> points;
};

} // namespace engine
