#include "level/InputManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"

namespace game {

engine::Ref<InputManager> InputManager::IM;
bool InputManager::fire = false;

void InputManager::describe(engine::Fields<InputManager>& f) {
    f.field("btnSwap", &InputManager::btnSwap)
        .field("ImaRed", &InputManager::ImaRed)
        .field("ImaBlue", &InputManager::ImaBlue);
}

void InputManager::awake() { IM = engine::refTo(this); }

void InputManager::start() { swap = true; }

void InputManager::swapStep(ButtonState state, bool& latch, bool& fireFlag) {
    if (state == ButtonState::Held && latch) {
        fireFlag = !fireFlag;
        latch = false;
    }
    if (state == ButtonState::None) latch = true;
}

void InputManager::update() {
    if (ImaBlue) ImaBlue->setActive(!fire);
    if (ImaRed) ImaRed->setActive(fire);
    swapStep(stateOf(btnSwap), swap, fire);
}

void InputManager::die() {
    ++deaths_;
    engine().log().info("a character's death has played out");
}

} // namespace game
