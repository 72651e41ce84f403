#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Pauses the level when the game goes to the background (the window loses focus, the phone
/// leaves the game): the pause popup shows and time stops, as the pause button does, unless the
/// level is already over; and the sound goes quiet until the game is back. The level stays
/// paused on return, for the player to resume. A full-screen ad, which suspends the input, is no
/// going away: the ad holds the level, its sound and its input itself.
class FocusPause : public engine::Component {
public:
    engine::Ref<engine::GameObject> popPause;
    engine::Ref<engine::GameObject> popGO;  ///< while it shows there is nothing to pause
    engine::Ref<engine::GameObject> popVic; ///< the same

    static void describe(engine::Fields<FocusPause>& f);

    void start() override;
    void onApplicationPause(bool paused) override;

private:
    /// The sound was on when the game went away and a level turned it off; class-wide, since the
    /// level that hears the return may be a newer one than the level that went away.
    static bool silenced_;
};

} // namespace game
