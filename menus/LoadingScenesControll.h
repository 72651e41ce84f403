#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
template <class T>
class Fields;
} // namespace engine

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

/// Goes to the scene named `name`: at once without an overlay; with one, through it: the overlay
/// gets the name and shows (its wait starts), and the game's time stops meanwhile.
void goToScene(engine::Engine& engine, const engine::Ref<LoadingScenesControll>& overlay, const std::string& name);

} // namespace game
