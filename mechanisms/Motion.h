#pragma once

#include <initializer_list>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// Moves `from` straight towards `to` by at most `maxDistance`, landing exactly on `to` and never
/// passing it.
glm::vec3 stepToward(const glm::vec3& from, const glm::vec3& to, float maxDistance);

/// The eased turn: spherical interpolation from `from` towards `to` by `fraction` (clamped to [0, 1]).
glm::quat easeTurn(const glm::quat& from, const glm::quat& to, float fraction);

/// A rotation of `degrees` counter-clockwise about the depth axis.
glm::quat turnAboutDepth(float degrees);

/// Mechanisms move at one world unit per second.
constexpr float kMechanismSpeed = 1.0f;

/// Steps `object` towards the world position of `point` by `dt` × `speed`, in all three
/// coordinates. Does nothing when either is missing.
void glideToward(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& point, float dt,
                 float speed = kMechanismSpeed);

/// The eased turn of an object: its world rotation becomes easeTurn(its rotation, `degrees` about
/// the depth axis, `fraction`). Mirrors take the frame time in seconds as the fraction, so each
/// frame covers that share of the turn left. Does nothing when the object is missing.
void turnToward(const engine::Ref<engine::GameObject>& object, float degrees, float fraction);

/// Placed points are level objects that may sit under the object they guide: detached to the top
/// level at start (world placement kept), they stay put while that object moves. Missing points
/// are skipped.
void detachPoints(std::initializer_list<const engine::Ref<engine::GameObject>*> points);

} // namespace game
