#pragma once

namespace engine {
class Input;
}

namespace game {

/// The desktop's play keys, in one place so that a game controller can join them: the arrows walk
/// and jump for the character in control, Tab or either Shift swaps the controls.
struct PlayKeys {
    static bool left(const engine::Input& input);
    static bool right(const engine::Input& input);
    static bool jump(const engine::Input& input);
    static bool swap(const engine::Input& input);
    /// A walk or jump key is held: the player is steering, so the camera frames the characters.
    static bool steering(const engine::Input& input);
};

} // namespace game
