/*
 * Shows, bobs and scales a sprite according to the PlayerCharacter on the parent object, which is
 * looked up again in each late update. Without a parent or such a component the sprite is hidden.
 */
#include "characters/ControlMarker.h"

#include <algorithm>
#include <cmath>

#include "characters/PlayerCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kTau = 6.2831853f;
}

PlayerCharacter* ControlMarker::character() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<PlayerCharacter>() : nullptr;
}

void ControlMarker::start() { sprite_ = engine::refTo(gameObject().getComponent<engine::SpriteRenderer>()); }

void ControlMarker::lateUpdate() {
    PlayerCharacter* who = character();
    const bool show = who && who->inControl();
    if (sprite_) sprite_->setEnabled(show);
    if (!show) {
        shownFor_ = -1.0f;
        return;
    }
    // Lifts the hidden value of -1 to 0 first, so every showing restarts the bob and the pop.
    shownFor_ = std::max(shownFor_, 0.0f) + engine().time().deltaTime();
    const float bob = kBob * std::sin(kTau * kBobRate * shownFor_);
    // Shrinks linearly from 1.7: at 0.15 s it is 1 + 0.7 * 0.5 = 1.35, and from 0.3 s on it stays
    // 1.
    const float pop = 1.0f + (kPopScale - 1.0f) * std::max(0.0f, 1.0f - shownFor_ / kPopLength);
    transform().setLocalPosition({0.0f, kHeight + bob, 0.0f});
    transform().setLocalScale({pop, pop, 1.0f});
}

} // namespace game
