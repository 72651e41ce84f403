/*
 * Maps six controller buttons to SDL key codes in one stateless switch; other values, negative
 * ones included, give 0, which Input::keycodeFromName also returns for no key.
 */
#include "engine/input/PadKeys.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

namespace engine {

int keyForPadButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return SDLK_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return SDLK_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return SDLK_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDLK_RIGHT;
    case SDL_CONTROLLER_BUTTON_A: return SDLK_RETURN;
    case SDL_CONTROLLER_BUTTON_B: return SDLK_ESCAPE;
    default: return 0;
    }
}

} // namespace engine
