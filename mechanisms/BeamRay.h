#pragma once

#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "mechanisms/BeamLegs.h"

namespace game {

/// The physics world's ray query as the beam traces take it: the first collider met on any layer
/// but the ignore-ray one, triggers included.
struct BeamRay {
    engine::PhysicsWorld& world;

    std::optional<BeamHit> operator()(glm::vec2 origin, glm::vec2 direction) const {
        const engine::RaycastHit2D hit = world.raycast(origin, direction);
        if (!hit) return std::nullopt;
        engine::GameObject& object = hit.collider->gameObject();
        return BeamHit{hit.point, object.tag(), &object};
    }
};

/// Where a leg aims: a placed point's world position. A point the level left out gives a direction
/// that meets nothing, so the beam ends there.
inline glm::vec2 aimAt(const engine::Ref<engine::GameObject>& point) {
    if (const engine::GameObject* p = point.get()) return glm::vec2(p->transform().position());
    return glm::vec2(std::numeric_limits<float>::quiet_NaN());
}

} // namespace game
