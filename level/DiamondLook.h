#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

/// Gives a diamond the picture of its colour once its index is known, and lets it float.
class DiamondLook : public engine::Component {
public:
    void awake() override;
    void update() override;

private:
    engine::Transform* gem_ = nullptr; ///< the picture, a child that lives as long as the diamond
    float baseY_ = 0.0f;
    float phase_ = 0.0f;
};

} // namespace game
