#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/headless/Script.h"

namespace engine {

class Engine;

/// Exit codes of a headless run.
enum RunExit : int {
    kRunOk = 0,
    kRunBadInput = 2,     ///< bad script, unknown scene, unknown interface name
    kRunNotReached = 3,   ///< the stop condition did not come true within the frame limit
};

struct RunResult {
    int exitCode = kRunOk;
    std::string message; ///< why the run failed; empty on success
    long frames = 0;     ///< frames run
};

/// Called after each frame of a run with the frame's number (0 for the first).
using FrameObserver = std::function<void(long frame)>;

class EventFeeder;

/// A script played one frame at a time, for loops that hand out frames themselves (the browser's):
/// construction loads the script's scene (a build index or a name) and checks its stop condition;
/// each step runs one frame of exactly 1/60 s, feeding the script's events at their frames, until
/// the frame limit or the stop condition. The player feeds the engine's input while it lives, and
/// keeps a reference to the script.
class ScriptPlayer {
public:
    ScriptPlayer(Engine& engine, const Script& script);
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;
    ~ScriptPlayer();

    /// Runs the next frame, then calls `afterFrame` (if given) with its number; false once the
    /// run is over (then result() holds how it ended).
    bool step(const FrameObserver& afterFrame = {});
    bool finished() const { return finished_; }
    const RunResult& result() const { return result_; }

private:
    void finish(int exitCode, std::string message);
    /// Why the stop condition was missed: the scene, and the game's description of its last state.
    std::string notReached() const;

    Engine& engine_;
    const Script& script_;
    std::unique_ptr<EventFeeder> feeder_;
    RunResult result_;
    long limit_ = 0;
    bool finished_ = false;
};

/// Plays the whole script at once (ScriptPlayer), calling `afterFrame` after each frame, and says
/// how it ended.
RunResult runScript(Engine& engine, const Script& script, const FrameObserver& afterFrame = {});

/// One line of a run's trace: the frame, the named objects' world positions, active flags,
/// parents and editable fields (null for a name not in the scene), and the class-wide state.
nlohmann::json traceFrame(Engine& engine, long frame, const std::vector<std::string>& objects);

/// The state of the run as JSON: frame, scene, time scale, game time, every object, the
/// class-wide game state, the preferences and the log. Every string in it is valid UTF-8 (bytes
/// that are not become U+FFFD), so it can always be written.
nlohmann::json dumpState(Engine& engine);

/// Resolves "3" as build index 3 and anything else as a name. False when there is no such scene.
bool loadSceneByIndexOrName(Engine& engine, const std::string& which);

} // namespace engine
