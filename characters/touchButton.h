#pragma once

#include "characters/ButtonState.h"
#include "engine/core/Component.h"

namespace game {

/// An on-screen hold button (left, right, jump, swap). The interface element it sits on reports
/// pointer-down and pointer-up; once per frame the button turns its pressed flags into a
/// ButtonState that readers poll. Nothing is pushed to the readers.
class touchButton : public engine::Component {
public:
    bool pressedDown = false;      ///< from pointer-down to pointer-up on the element
    bool pressedLastFrame = false; ///< pressedDown as it was when the previous frame ended
    ButtonState CurrentState = ButtonState::None;

    void PressDown() { pressedDown = true; }
    void Release() { pressedDown = false; }

    void awake() override;
    void update() override;
    void endOfFrame() override;
    void onApplicationPause(bool paused) override;
};

/// The state of a button that may not be linked: an empty link reads as never pressed.
ButtonState stateOf(const engine::Ref<touchButton>& button);

} // namespace game
