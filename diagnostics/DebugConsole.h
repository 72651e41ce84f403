#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Whether the game starts with the log console: off in player builds, on in builds configured
/// with EMBERFROST_DEBUG_CONSOLE (and, in any build, with --debug).
bool consoleOnByDefault();

/// Registers the console's component and its prefab ("DebuggerWindow"), which scenes place.
void registerDiagnostics();

/// Puts a log console among the survivors of scene loads, so it sees the whole run.
void addDebugConsole(engine::Engine& engine);

} // namespace game
