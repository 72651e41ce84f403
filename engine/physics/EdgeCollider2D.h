/*
 * Holds an edge collider's points and whether they close into a loop.
 */
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class EdgeCollider2D : public Collider {
public:
    std::vector<glm::vec2> points;
    bool loop = false;
};

} // namespace engine
