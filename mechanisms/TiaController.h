#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// The beam controller: turns one or two mirrors by where it stands. Its target angle is its local
/// horizontal position times `angle` degrees, absolute (it does not matter how it got there); the
/// first mirror eases towards that angle and the second towards twice it, each frame covering the
/// frame time's share of the turn left.
class TiaController : public engine::Component {
public:
    float x = 0.0f;     ///< the first mirror's target angle, degrees, as last computed
    float angle = 0.0f; ///< degrees of turn per world unit of local horizontal position
    engine::Ref<engine::GameObject> guong;  ///< the first mirror (required)
    engine::Ref<engine::GameObject> guong2; ///< optional; detached at start, it turns twice as far

    static void describe(engine::Fields<TiaController>& f);

    void start() override;
    void update() override;
};

} // namespace game
