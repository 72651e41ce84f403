#pragma once

#include <functional>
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

/// Loads the script's scene (a build index or a name) and runs it frame by frame, feeding the
/// script's events at their frames, until the frame limit or the stop condition.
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
