#pragma once

#include <optional>

#include "engine/ui/Navigation.h"

namespace engine {

class Input;

/// What the keys and the game controllers ask of the interface's selection this frame, so that
/// every screen reads them the same way (UiSystem::navigate, submit).

/// A step: an arrow key, the d-pad or the left stick going down (the first of them in a frame).
std::optional<NavDirection> navigationStep(const Input& input);
/// Press the selected element: Enter, Space or the south button going down.
bool navigationSubmit(const Input& input);
/// Leave the popup on top: the east button going down (Escape stays the back key).
bool navigationCancel(const Input& input);

} // namespace engine
