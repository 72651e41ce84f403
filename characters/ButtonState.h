#pragma once

namespace game {

/// The state of an on-screen hold button in one frame. The numbers are part of the interface:
/// value = 2 × (pressed at the end of the previous frame) + (pressed now).
enum class ButtonState : int {
    None = 0,        ///< not pressed, and not pressed last frame
    PressedDown = 1, ///< first frame of a press
    Released = 2,    ///< first frame after a release
    Held = 3,        ///< pressed now and last frame
};

constexpr ButtonState deriveButtonState(bool pressedLastFrame, bool pressedNow) {
    return static_cast<ButtonState>(2 * static_cast<int>(pressedLastFrame) + static_cast<int>(pressedNow));
}

/// Walking treats the first frame of a press like holding.
constexpr bool isDown(ButtonState s) { return s == ButtonState::PressedDown || s == ButtonState::Held; }
/// Not pressed now: re-arms jump latches.
constexpr bool isUp(ButtonState s) { return s == ButtonState::None || s == ButtonState::Released; }

} // namespace game
