/*
 * Draws ropes from a moving object up to a fixed height: start records that height and parks the
 * pulleys there, and lateUpdate stretches each rope sprite to reach it.
 */
#include "mechanisms/HangingRopes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Fields.h"

namespace game {

void HangingRopes::describe(engine::Fields<HangingRopes>& f) { f.field("ropeTop", &HangingRopes::ropeTop); }

void HangingRopes::start() {
    anchorY_ = transform().position().y + ropeTop;
    for (const auto& pulley : pulleys) {
        engine::GameObject* p = pulley.get();
        if (!p) continue;
        engine::Transform& t = p->transform();
        // Unparented so that the pulley stays put when this object moves.
        t.setParent(nullptr, true);
        t.setPosition({t.position().x, anchorY_, t.position().z});
    }
    lateUpdate();
}

void HangingRopes::lateUpdate() {
    for (const auto& rope : ropes) {
        engine::SpriteRenderer* sprite = rope.get();
        if (!sprite) continue;
        const float bottom = sprite->transform().position().y;
        // With the anchor at 10, a rope end at 7 gives length 3; an end above the anchor gives 0,
        // not a negative size.
        sprite->size.y = std::max(0.0f, anchorY_ - bottom);
    }
}

} // namespace game
