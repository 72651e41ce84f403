#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace game {

/// Holds a chain's head at the chain's far end: under the pivot of the chain's sprite, as far as
/// the sprite is drawn long, every frame and before every physics step. The head's body is
/// dynamic, so that it meets supports that do not move by themselves; it is held still here, so
/// that it neither falls nor drifts when something stands on it.
class ChainEnd : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> links; ///< the chain's tiled sprite (its pivot at the top)

    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void follow();
    engine::Ref<engine::Rigidbody2D> body_;
};

} // namespace game
