#pragma once

#include <string>
#include <vector>

#include "characters/ButtonState.h"
#include "engine/core/Component.h"
#include "engine/input/PadState.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// An on-screen hold button (left, right, jump, swap). The interface element it sits on reports
/// pointer-down and pointer-up; game-controller controls bound to it press it as well. Once per
/// frame the button turns its pressed flags into a ButtonState that readers poll, the same
/// whichever device pressed it. Nothing is pushed to the readers.
class touchButton : public engine::Component {
public:
    bool pressedDown = false;      ///< held by a pointer on the element or by a bound control
    bool pressedLastFrame = false; ///< pressedDown as it was when the previous frame ended
    ButtonState CurrentState = ButtonState::None;
    /// Controller controls that hold the button too, by name, space-separated ("DpadLeft StickLeft").
    std::string pad;

    void PressDown() { pressedDown = pointerHeld_ = true; }
    void Release() {
        pointerHeld_ = false;
        pressedDown = padHeld_;
    }

    static void describe(engine::Fields<touchButton>& f);

    void awake() override;
    void update() override;
    void endOfFrame() override;
    void onApplicationPause(bool paused) override;

private:
    bool pointerHeld_ = false; ///< from pointer-down to pointer-up on the element
    bool padHeld_ = false;     ///< a bound control was held when this frame began
    std::vector<engine::PadControl> controls_;
};

/// The state of a button that may not be linked: an empty link reads as never pressed.
ButtonState stateOf(const engine::Ref<touchButton>& button);

} // namespace game
