#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

/// Registers the game with the engine: the scene list and scene builders, prefabs, and the
/// class-wide state that the headless dump reports.
void install(engine::Engine& engine);

/// The scene the game opens in when none is asked for: build index 0 (the splash), or, while the
/// game has no scene there, the main menu, the first easy level, or the playground level.
std::string firstScene(engine::Engine& engine);

} // namespace game
