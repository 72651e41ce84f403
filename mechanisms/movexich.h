#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Scrolls a chain's links while the chains move, so that they seem to run. The offset follows the
/// game clock, not how long the chain has moved: a restart jumps to the clock's offset.
class movexich : public engine::Component {
public:
    float scrollSpeed = 0.0f; ///< texture offset per second of game time, in repeats
    engine::Ref<engine::SpriteRenderer> rend;

    static void describe(engine::Fields<movexich>& f);

    void start() override;
    void update() override;
};

} // namespace game
