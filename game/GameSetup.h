#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Registers the game with the engine: the scene list and scene builders, prefabs, and the
/// class-wide state that the headless dump reports.
void install(engine::Engine& engine);

} // namespace game
