/*
 * Maps keys and pad controls to the selection's actions, testing for the moment a control goes
 * down rather than for its being held.
 */
#include "engine/ui/NavigationInput.h"

#include <array>

#include "engine/input/Input.h"

namespace engine {

namespace {
struct Step {
    const char* key;
    PadControl dpad;
    PadControl stick;
    NavDirection direction;
};
// Row order is the priority: with Up and Left both going down in one frame, navigationStep returns
// Up and Left is dropped.
constexpr std::array<Step, 4> kSteps{{
    {"Up", PadControl::DpadUp, PadControl::StickUp, NavDirection::Up},
    {"Down", PadControl::DpadDown, PadControl::StickDown, NavDirection::Down},
    {"Left", PadControl::DpadLeft, PadControl::StickLeft, NavDirection::Left},
    {"Right", PadControl::DpadRight, PadControl::StickRight, NavDirection::Right},
}};
constexpr std::array<const char*, 3> kSubmitKeys{"Return", "Keypad Enter", "Space"};
} // namespace

std::optional<NavDirection> navigationStep(const Input& input) {
    for (const Step& s : kSteps) {
        if (input.getKeyDown(s.key) || input.getPadDown(s.dpad) || input.getPadDown(s.stick)) return s.direction;
    }
    return std::nullopt;
}

bool navigationSubmit(const Input& input) {
    for (const char* key : kSubmitKeys) {
        if (input.getKeyDown(key)) return true;
    }
    return input.getPadDown(PadControl::South);
}

bool navigationCancel(const Input& input) { return input.getPadDown(PadControl::East); }

} // namespace engine
