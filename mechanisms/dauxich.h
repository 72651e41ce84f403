#pragma once

#include "engine/core/Component.h"

namespace game {

/// A chain's head: touching a support (tag "pos") stops every chain, leaving one starts them all.
class dauxich : public engine::Component {
public:
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
};

} // namespace game
