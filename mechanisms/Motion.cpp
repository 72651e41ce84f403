/*
 * Moves and turns mechanism objects one frame at a time. `glideToward` and `turnToward` resolve
 * their links and leave the arithmetic to `stepToward` and `easeTurn`: a glide covers a fixed
 * distance and arrives exactly, while a turn covers a share of what is left.
 */
#include "mechanisms/Motion.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace game {

glm::vec3 stepToward(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    // With a limit of 0.5, a point 3 away is approached by 0.5, and one 0.25 away is returned as
    // is. The zero test keeps a negative limit from dividing by zero.
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + delta / distance * maxDistance;
}

glm::quat easeTurn(const glm::quat& from, const glm::quat& to, float fraction) {
    // Without the clamp, a frame longer than a second would swing past the target.
    return glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

glm::quat turnAboutDepth(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

void glideToward(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& point, float dt,
                 float speed) {
    engine::GameObject* moving = object.get();
    const engine::GameObject* target = point.get();
    if (!moving || !target) return;
    engine::Transform& t = moving->transform();
    const glm::vec3 at = t.position();
    // Arrival returns the target itself, which is what lets the exact comparison below detect
    // rest.
    const glm::vec3 next = stepToward(at, target->transform().position(), dt * speed);
    // Most of a level's lifts and ropes rest at an end: setting them there again would make their
    // whole hierarchy work out its world placement afresh every frame.
    if (next != at) t.setPosition(next);
}

void turnToward(const engine::Ref<engine::GameObject>& object, float degrees, float fraction) {
    engine::GameObject* turning = object.get();
    if (!turning) return;
    engine::Transform& t = turning->transform();
    t.setRotation(easeTurn(t.rotation(), turnAboutDepth(degrees), fraction));
}

void detachPoints(std::initializer_list<const engine::Ref<engine::GameObject>*> points) {
    for (const auto* point : points) {
        if (engine::GameObject* p = point ? point->get() : nullptr) p->transform().setParent(nullptr, true);
    }
}

} // namespace game
