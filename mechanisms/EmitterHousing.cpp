#include "mechanisms/EmitterHousing.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanisms/BeamArt.h"
#include "mechanisms/BeamRay.h"
#include "mechanisms/Motion.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "mechanisms/tialv3.h"

namespace game {

namespace {

// The lens of the housing art sits this far in front of the housing's centre (docs/art.md).
constexpr float kLensAhead = 22.0f / 64.0f;

struct Aim {
    glm::vec2 direction{1.0f, 0.0f};
    bool cold = false;
};

Aim aimOf(const engine::GameObject& emitter) {
    if (const auto* four = emitter.getComponent<tia>()) return {four->huongChieu, four->tiaxanh};
    if (const auto* two = emitter.getComponent<tia2>()) return {aimAt(two->pos1) - aimAt(two->pos2), false};
    if (const auto* one = emitter.getComponent<tialv3>()) return {aimAt(one->pos1) - aimAt(one->pos2), !one->tiado};
    return {};
}

} // namespace

void EmitterHousing::start() {
    const engine::Transform* parent = transform().parent();
    if (!parent) return;
    Aim aim = aimOf(parent->gameObject());
    if (!(glm::length(aim.direction) > 0.0f)) aim.direction = {1.0f, 0.0f}; // a missing point: face right
    const glm::vec2 facing = glm::normalize(aim.direction);
    transform().setRotation(turnAboutDepth(glm::degrees(std::atan2(facing.y, facing.x))));
    const glm::vec3 origin = parent->position();
    transform().setPosition({origin.x - facing.x * kLensAhead, origin.y - facing.y * kLensAhead, origin.z});
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
        sprite->setSprite(aim.cold ? beamArt::kEmitterCold : beamArt::kEmitterHot);
        // Aimed leftwards the housing would stand on its head: mirror it instead.
        sprite->flipY = facing.x < 0.0f;
    }
}

} // namespace game
