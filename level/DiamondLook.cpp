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
} // namespace

void DiamondLook::awake() {
    const auto* diamond = gameObject().getComponent<KimCuong>();
    gem_ = gameObject().transform().find("gem");
    auto* picture = gem_;
    if (diamond && picture && diamond->index >= 0 && diamond->index <= 2) {
        if (auto* sprite = picture->gameObject().getComponent<engine::SpriteRenderer>()) {
            sprite->setSprite(kSprites[diamond->index]);
        }
    }
    // Neighbouring diamonds bob out of step.
    phase_ = transform().position().x * 1.7f;
    if (picture) baseY_ = picture->localPosition().y;
}

void DiamondLook::update() {
    if (!gem_) return;
    const float t = engine().time().time() * kBobRate + phase_;
    glm::vec3 p = gem_->localPosition();
    p.y = baseY_ + kBobHeight * std::sin(t);
    gem_->setLocalPosition(p);
}

} // namespace game
