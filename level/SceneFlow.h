#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

/// The main menu's scene name; levels go home to it.
inline constexpr const char* kMenuScene = "lv0";

/// Loads a level by build index or scene name, as a plain load that replaces the current scene.
/// A level that is not in the game's scene list (not made yet) leads to the main menu instead,
/// with a log line, so that no control ever strands the player.
void loadLevelOrMenu(engine::Engine& engine, int buildIndex);
void loadLevelOrMenu(engine::Engine& engine, const std::string& name);

} // namespace game
