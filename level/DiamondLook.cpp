/*
 * Chooses a diamond's picture from its index, then bobs it and flashes its sparkle every frame.
 * awake finds the child objects and stores the resting height and phase that update works from;
 * without a "gem" child update does nothing.
 */
#include "level/DiamondLook.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "level/KimCuong.h"

namespace game {

namespace {
constexpr const char* kSprites[] = {"sprites/diamonds/blue.svg", "sprites/diamonds/red.svg",
                                    "sprites/diamonds/white.svg"};
constexpr float kBobHeight = 0.06f;
constexpr float kBobRate = 2.5f;
constexpr float kSparkleEvery = 2.2f; ///< seconds between two sparkles
constexpr float kSparkleFor = 0.36f;  ///< how long one shows, in two frames
} // namespace

void DiamondLook::awake() {
    const auto* diamond = gameObject().getComponent<KimCuong>();
    gem_ = gameObject().transform().find("gem");
    auto* picture = gem_;
    // An index outside 0 to 2 would read past kSprites, so such a diamond keeps the picture it
    // has.
    if (diamond && picture && diamond->index >= 0 && diamond->index <= 2) {
        if (auto* sprite = picture->gameObject().getComponent<engine::SpriteRenderer>()) {
            sprite->setSprite(kSprites[diamond->index]);
        }
    }
    // Neighbouring diamonds bob out of step.
    phase_ = transform().position().x * 1.7f;
    if (picture) {
        // The resting height is stored once and each frame offsets from it, so the bobbing cannot
        // drift.
        baseY_ = picture->localPosition().y;
        if (engine::Transform* s = picture->find("sparkle")) sparkle_ = s->gameObject().getComponent<engine::SpriteRenderer>();
    }
}

void DiamondLook::update() {
    if (!gem_) return;
    const float t = engine().time().time() * kBobRate + phase_;
    glm::vec3 p = gem_->localPosition();
    p.y = baseY_ + kBobHeight * std::sin(t);
    gem_->setLocalPosition(p);
    if (!sparkle_) return;
    // Sparkle time: where this diamond is in its own beat.
    float beat = std::fmod(engine().time().time() + phase_ * 0.37f, kSparkleEvery);
    // fmod keeps the sign of its first argument, which is negative early on for diamonds far to
    // the left: -0.5 becomes 1.7.
    if (beat < 0.0f) beat += kSparkleEvery;
    // The sparkle takes the last 0.36 s of each 2.2 s beat: at beat 2.0 `into` is 0.16, still the
    // first frame.
    const float into = beat - (kSparkleEvery - kSparkleFor);
    if (into < 0.0f) {
        sparkle_->color.a = 0.0f;
        return;
    }
    const float half = kSparkleFor * 0.5f;
    sparkle_->setSprite(into < half ? "sprites/diamonds/sparkle_1.svg" : "sprites/diamonds/sparkle_2.svg");
    // Alpha runs from 0.4 at either end of the flash to 1 in the middle, where the frames swap.
    sparkle_->color.a = 1.0f - std::abs(into - half) / half * 0.6f;
}

} // namespace game
