#pragma once

#include <string>

namespace engine {
class Engine;
struct Script;
} // namespace engine

namespace game {

/// Registers the game with the engine: the scene list and scene builders, prefabs, and the
/// class-wide state that the headless dump reports.
void install(engine::Engine& engine);

/// The scene the game opens in when none is asked for: build index 0 (the splash), or, while the
/// game has no scene there, the main menu, the first easy level, or the playground level.
std::string firstScene(engine::Engine& engine);

/// Applies what a headless script sets for the game beyond its input (the ad network's answers).
/// False, with why, when that part of the script is wrong.
bool applyScript(engine::Engine& engine, const engine::Script& script, std::string& error);

} // namespace game
