#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// On a popup of the level (pause, game over): shows its "Watch solution" control each time the
/// popup opens, once the level has been lost kLossesBeforeSolution times and has a solution. On
/// the game-over popup it also counts the loss. `watch` starts the solution (SolutionPlayer).
class SolutionOffer : public engine::Component {
public:
    engine::Ref<engine::GameObject> button; ///< the "Watch solution" control
    bool countsLoss = false;                ///< this popup opening means the level was lost

    /// Levels lost in this run of the game, by scene name. Watched runs never count.
    static std::map<std::string, int> losses;

    static void describe(engine::Fields<SolutionOffer>& f);

    void onEnable() override;
    /// Bound to the control: the level restarts and plays its recorded win.
    void watch();
};

} // namespace game
