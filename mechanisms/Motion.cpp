#include "mechanisms/Motion.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace game {

glm::vec3 stepToward(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + delta / distance * maxDistance;
}

glm::quat easeTurn(const glm::quat& from, const glm::quat& to, float fraction) {
    return glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

} // namespace game
