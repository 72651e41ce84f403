#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace game::testing {

/// A game controller that exists only in SDL (its virtual joystick): buttons and the left stick
/// set from the test. Plugged in when made, pulled out when destroyed. Needs the controller
/// subsystem running (an engine made with `gamepads` on).
class VirtualPad {
public:
    VirtualPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) throw std::runtime_error(std::string("no virtual controller: ") + SDL_GetError());
        joystick_ = SDL_JoystickOpen(index);
        if (!joystick_) throw std::runtime_error(std::string("virtual controller not opened: ") + SDL_GetError());
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { unplug(); }

    /// The auto mapping of a virtual controller puts button i on SDL's controller button i.
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, float amount) {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(amount * 32767.0f));
    }
    std::string guid() const {
        char text[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), text, sizeof text);
        return text;
    }
    void unplug() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace game::testing
