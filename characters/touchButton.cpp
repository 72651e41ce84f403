#include "characters/touchButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void touchButton::awake() {
    // The element this button sits on reports the pointer: one finger per button.
    if (auto* element = gameObject().getComponent<engine::Button>()) {
        element->onPress([this] { PressDown(); });
        element->onRelease([this] { Release(); });
    }
}

void touchButton::update() { CurrentState = deriveButtonState(pressedLastFrame, pressedDown); }

void touchButton::endOfFrame() { pressedLastFrame = pressedDown; }

void touchButton::onApplicationPause(bool paused) {
    // A finger held while the application goes away is not seen lifting; treat it as lifted.
    if (paused) pressedDown = false;
}

ButtonState stateOf(const engine::Ref<touchButton>& button) {
    const touchButton* b = button.get();
    return b ? b->CurrentState : ButtonState::None;
}

} // namespace game
