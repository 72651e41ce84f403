#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Turns its element steadily while something loads (the splash's ring): real time, so it also
/// turns while the game's time stands still.
class LoadingIndicator : public engine::Component {
public:
    float degreesPerSecond = -240.0f; ///< clockwise on screen

    static void describe(engine::Fields<LoadingIndicator>& f);

    void update() override;

private:
    float angle_ = 0.0f;
};

} // namespace game
