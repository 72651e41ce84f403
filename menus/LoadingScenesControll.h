#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// A loading overlay: once shown, it waits a few seconds of real time (so also while the game's
/// time stands still) and then loads the scene named NextScenes; its skip button loads it at once.
class LoadingScenesControll : public engine::Component {
public:
    static constexpr float kWait = 5.0f;
    /// After the load is asked for, it would be asked again only this much later.
    static constexpr float kAgain = 150.0f;

    std::string NextScenes; ///< set in the scene or by whoever shows the overlay
    float countTime = kWait; ///< real seconds left before the load

    static void describe(engine::Fields<LoadingScenesControll>& f);

    void onEnable() override;
    void update() override;

    /// Bound to the skip button.
    void Next();
};

} // namespace game
