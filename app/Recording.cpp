/*
 * Runs the game in its window, from a scene or after a replayed script, and saves recorded input
 * as a script file. runWindow picks the path: playBack for a replay, otherwise a plain scene load,
 * then an optional recording loop, and engine.run() at the end. The frame step is fixed while a
 * script is recorded or replayed and freed again before the player plays on. Failures are printed
 * or returned as false or a non-zero exit code.
 */
#include "app/Recording.h"

#include <iostream>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/headless/InputRecorder.h"
#include "engine/headless/Runner.h"
#include "engine/headless/Script.h"
#include "engine/prefs/DurableFile.h"
#include "game/GameSetup.h"

namespace app {

namespace {

// A scene without a "win" condition counts as not won, so recording there goes on until the window
// closes.
bool won(engine::Engine& engine) { return engine.state().condition("win").value_or(false); }

/// Plays `file` from its scene to its end; false when it cannot start.
bool playBack(engine::Engine& engine, const std::string& file, const std::string& scene) {
    std::string error;
    auto script = engine::loadScript(file, error);
    // Dropping the script here lets one check below report a failed load and a failed apply alike.
    if (script && !game::applyScript(engine, *script, error)) script.reset();
    if (!script) {
        std::cerr << "emberfrost: " << error << '\n';
        return false;
    }
    // The script's own scene comes first; the caller's is the fallback for a script that names
    // none.
    if (!script->scene) script->scene = scene;
    // The player's keys would mix with the scripted ones. The block is lifted before the result is
    // looked at, so the failing return leaves it off too.
    engine.input().setPlayerInputBlocked(true);
    engine::ScriptPlayer player(engine, *script);
    while (player.step()) {
    }
    engine.input().setPlayerInputBlocked(false);
    const engine::RunResult& result = player.result();
    if (result.exitCode == engine::kRunBadInput) {
        std::cerr << "emberfrost: " << result.message << '\n';
        return false;
    }
    engine.log().info("the replay " + file + " ended after " + std::to_string(result.frames) + " frames" +
                      (result.message.empty() ? "" : ": " + result.message) + "; the game is the player's");
    return true;
}

} // namespace

bool writeRecording(engine::Engine& engine, const engine::InputRecorder& recorder, const std::string& file) {
    std::string error;
    if (!engine::writeWholeFile(file, engine::scriptToJson(recorder.script()).dump(2) + '\n', engine::DiskOps::system(),
                                error)) {
        std::cerr << "emberfrost: could not write the recording: " << error << '\n';
        return false;
    }
    engine.log().info("recording written to " + file);
    return true;
}

int runWindow(engine::Engine& engine, const std::string& scene, const std::string& recordFile,
              const std::string& replayFile) {
    // A recording is played back at 1/60 s a frame, so it is made at that pace too.
    engine.setFixedFrameDelta(!recordFile.empty() || !replayFile.empty());
    if (!replayFile.empty()) {
        if (!playBack(engine, replayFile, scene)) return engine::kRunBadInput;
        engine.setFixedFrameDelta(false);
    } else if (!engine::loadSceneByIndexOrName(engine, scene)) {
        return 1;
    }
    bool written = true;
    if (!recordFile.empty()) {
        engine::InputRecorder recorder(engine, scene);
        recorder.attach();
        while (!engine.quitRequested() && !won(engine)) engine.frame();
        // Written before engine.run(), so what the player does after the win is not in the file.
        written = writeRecording(engine, recorder, recordFile);
        engine.setFixedFrameDelta(false);
    }
    engine.run(); // after a recorded win the player plays on; after the window closed it returns at once
    return written ? 0 : 1;
}

} // namespace app
