#pragma once

// Recording the player's input and playing a recording back in the window (--record, --replay).

#include <string>

namespace engine {
class Engine;
class InputRecorder;
} // namespace engine

namespace app {

/// Writes what `recorder` has seen to `file` as a headless script; false (with a message on
/// stderr) when it cannot be written whole.
bool writeRecording(engine::Engine& engine, const engine::InputRecorder& recorder, const std::string& file);

/// The game in the window from `scene`: played by the player, recorded into `recordFile` (when
/// set) until the level is won or the window closes, or first the script `replayFile` (when set)
/// played back at 1/60 s a frame with the player's input off. Returns the exit code.
int runWindow(engine::Engine& engine, const std::string& scene, const std::string& recordFile,
              const std::string& replayFile);

} // namespace app
