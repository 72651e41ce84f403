#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Gives a diamond the picture of its colour once its index is known, lets it float, and now and
/// then flashes a sparkle over it (each diamond in its own beat).
class DiamondLook : public engine::Component {
public:
    void awake() override;
    void update() override;

private:
    engine::Transform* gem_ = nullptr; ///< the picture, a child that lives as long as the diamond
    engine::SpriteRenderer* sparkle_ = nullptr; ///< the gem's child "sparkle"
    float baseY_ = 0.0f;
    float phase_ = 0.0f;
};

} // namespace game
