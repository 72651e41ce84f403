/*
 * Fades a target's lit sprite in while beams report it and out otherwise: lightTarget marks the
 * component, and lateUpdate turns the mark into alpha.
 */
#include "mechanisms/BeamTarget.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanisms/BeamLegs.h"

namespace game {

namespace {
constexpr float kFadePerSecond = 4.0f;
}

void BeamTarget::lateUpdate() {
    const float step = kFadePerSecond * engine().time().unscaledDeltaTime();
    glow_ = std::clamp(glow_ + (litThisFrame_ ? step : -step), 0.0f, 1.0f);
    // Cleared once read, so a beam has to mark the target again every frame to keep it glowing; a
    // full fade takes a quarter of a second.
    litThisFrame_ = false;
    if (engine::Transform* lit = transform().find("lit")) {
        if (auto* sprite = lit->gameObject().getComponent<engine::SpriteRenderer>()) sprite->color.a = glow_;
    }
}

void lightTarget(const BeamHit& hit) {
    if (!hit.object) return;
    if (auto* target = hit.object->getComponent<BeamTarget>()) target->light();
}

} // namespace game
