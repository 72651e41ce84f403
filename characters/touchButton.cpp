#include "characters/touchButton.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Button.h"

namespace game {

void touchButton::describe(engine::Fields<touchButton>& f) { f.field("pad", &touchButton::pad); }

void touchButton::awake() {
    std::istringstream names(pad);
    for (std::string name; names >> name;) {
        if (const auto control = engine::padControlFromName(name)) {
            controls_.push_back(*control);
        } else {
            engine().log().error("button '" + gameObject().name() + "': no controller control '" + name + "'");
        }
    }
    // The element this button sits on reports the pointer: one finger per button.
    if (auto* element = gameObject().getComponent<engine::Button>()) {
        element->onPress([this] { PressDown(); });
        element->onRelease([this] { Release(); });
    }
}

void touchButton::update() {
    const engine::Input& input = engine().input();
    padHeld_ = false;
    for (engine::PadControl c : controls_) padHeld_ = padHeld_ || input.getPad(c);
    pressedDown = pointerHeld_ || padHeld_;
    CurrentState = deriveButtonState(pressedLastFrame, pressedDown);
}

void touchButton::endOfFrame() { pressedLastFrame = pressedDown; }

void touchButton::onApplicationPause(bool paused) {
    // A finger held while the application goes away is not seen lifting; treat it as lifted.
    if (paused) pressedDown = pointerHeld_ = padHeld_ = false;
}

ButtonState stateOf(const engine::Ref<touchButton>& button) {
    const touchButton* b = button.get();
    return b ? b->CurrentState : ButtonState::None;
}

} // namespace game
