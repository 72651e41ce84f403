#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

/// Moves `from` straight towards `to` by at most `maxDistance`, landing exactly on `to` and never
/// passing it.
glm::vec3 stepToward(const glm::vec3& from, const glm::vec3& to, float maxDistance);

/// The eased turn: spherical interpolation from `from` towards `to` by `fraction` (clamped to [0, 1]).
glm::quat easeTurn(const glm::quat& from, const glm::quat& to, float fraction);

} // namespace game
