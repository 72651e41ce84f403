// Emberfrost: starts the game in a window, or runs it headless from a script.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// GCC 12 sees a null dereference inside CLI11's string splitting that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "engine/core/AssetFolder.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "app/Recording.h"
#include "engine/headless/InputRecorder.h"
#include "engine/headless/Runner.h"
#include "engine/headless/Script.h"
#include "engine/prefs/DurableFile.h"
#include "engine/scenes/SceneChecker.h"
#include "engine/scenes/SceneWatcher.h"
#include "game/GameSetup.h"
#include "level/SolutionLibrary.h"

namespace {

// Holds what the command line gave: main fills it through CLI11, and runHeadless only reads it. An
// empty string or vector means the option was not given, and the later code picks its path by
// that.
struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool watch = false;
    std::string scene;
    std::string scriptFile;
    std::string recordFile;
    std::string replayFile;
    // Negative means not given, so that 0 can still override a script's frame count.
    long frames = -1;
    std::string dataDir;
    std::string dumpFile;
    std::string screenshotFile;
    std::vector<int> screen; ///< width and height of a headless screenshot's screen
    std::string traceFile;
    std::vector<std::string> traceObjects;
    std::string assetDir;
    bool checkScenes = false;
    std::vector<std::string> checkFiles;
};

// Only an empty request is replaced by the game's first scene. A name or index is passed on as it
// stands and is not checked here.
std::string startScene(engine::Engine& engine, const std::string& asked) {
    return asked.empty() ? game::firstScene(engine) : asked;
}

// Merges the script file and the flags into one script, plays it to its end and then writes the
// outputs that were asked for. If the recording, screenshot or dump cannot be written, kRunOk
// becomes 1, but any other code from the run is kept, so the first problem decides the exit code.
int runHeadless(engine::Engine& engine, const Options& options) {
    // Without --script this default script stays in use, so a run can be driven by flags alone.
    engine::Script script;
    if (!options.scriptFile.empty()) {
        std::string error;
        auto loaded = engine::loadScript(options.scriptFile, error);
        if (!loaded) {
            std::cerr << "emberfrost: " << error << '\n';
            return engine::kRunBadInput;
        }
        script = std::move(*loaded);
    }
    // Command-line flags win over the script's own fields.
    if (!options.scene.empty()) script.scene = options.scene;
    // With --frames 0 a script that asks for 600 frames gets 0; the default of -1 leaves the 600
    // alone.
    if (options.frames >= 0) script.frames = options.frames;
    // The scene must be set by here, because the recorder below dereferences script.scene.
    if (!script.scene) script.scene = startScene(engine, "");
    if (std::string error; !game::applyScript(engine, script, error)) {
        std::cerr << "emberfrost: " << error << '\n';
        return engine::kRunBadInput;
    }

    // Opened before the first frame, so a path that cannot be written ends the run at once and not
    // after all its frames.
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        if (!trace) {
            std::cerr << "emberfrost: could not write " << options.traceFile << '\n';
            return 1;
        }
    }
    engine::ScriptPlayer player(engine, script);
    // Built only for --record, and declared outside the block because it must live until
    // writeRecording reads it after the run. It is attached before the first step so that it sees
    // the run from its start.
    std::optional<engine::InputRecorder> recorder;
    if (!options.recordFile.empty()) {
        recorder.emplace(engine, *script.scene, script.ads);
        recorder->attach();
    }
    // The loop body is empty because step does the work and calls back with the frame number.
    // dump() without an indent keeps each JSON object on one line, as the trace format needs.
    while (player.step([&](long frame) {
        if (trace.is_open()) trace << engine::traceFrame(engine, frame, options.traceObjects).dump() << '\n';
    })) {
    }
    const engine::RunResult result = player.result();
    // The stream buffers its output, so a full disk may show only at the flush. A write that
    // failed earlier leaves the stream in a failed state and is caught here as well.
    if (trace.is_open() && !trace.flush()) {
        std::cerr << "emberfrost: could not write " << options.traceFile << '\n';
        return 1;
    }
    if (!result.message.empty()) std::cerr << "emberfrost: " << result.message << '\n';
    // The order of the tests matters: writeRecording comes last, so a run that ended as bad input
    // writes no recording.
    if (recorder && result.exitCode != engine::kRunBadInput && !app::writeRecording(engine, *recorder, options.recordFile)) {
        return result.exitCode == engine::kRunOk ? 1 : result.exitCode;
    }

    // Runs after the last step, so the picture shows the final frame. main turns the software
    // renderer on for just this case.
    if (!options.screenshotFile.empty() && !engine.graphics().saveScreenshot(options.screenshotFile)) {
        std::cerr << "emberfrost: could not write screenshot " << options.screenshotFile << '\n';
        return result.exitCode == engine::kRunOk ? 1 : result.exitCode;
    }
    if (!options.dumpFile.empty()) {
        std::string error;
        if (!engine::writeWholeFile(options.dumpFile, engine::dumpState(engine).dump(2) + '\n',
                                    engine::DiskOps::system(), error)) {
            std::cerr << "emberfrost: could not write the state dump: " << error << '\n';
            return result.exitCode == engine::kRunOk ? 1 : result.exitCode;
        }
    }
    return result.exitCode;
}

} // namespace

// Parses the options, turns away combinations that cannot work, and then builds the engine for a
// headless or a window run. The scene check comes first and returns with an engine of its own, so
// the later checks and the normal configuration do not apply to it.
int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Emberfrost: a fire and an ice character, one puzzle at a time."};
    cli.add_flag("--headless", options.headless, "run without a window, 1/60 s per frame");
    cli.add_flag("--fullscreen", options.fullscreen, "start in fullscreen (F11 toggles)");
    cli.add_flag("--watch", options.watch,
                 "reload the open scene when its file, or a tileset or template it uses, changes on disk");
    cli.add_option("--scene", options.scene, "scene to start in: a build index or a name");
    cli.add_option("--script", options.scriptFile, "headless script (JSON) of timed input events");
    auto* record = cli.add_option("--record", options.recordFile,
                                  "write the input as a script when the level is won or the game closes");
    // Excluding --record here means runWindow does not get a recording and a replay in the same
    // run.
    cli.add_option("--replay", options.replayFile, "play a script back in the window at 1/60 s per frame, then play on")
        ->excludes(record);
    // The validator sees the raw text before it is converted: "-5" gives an error message, while
    // "5" gives an empty string, which CLI11 takes as valid. This keeps -1 free to mean that the
    // option was not given.
    cli.add_option("--frames", options.frames, "frames to run headless (overrides the script)")
        ->check(CLI::Validator(
            [](const std::string& value) {
                return value.starts_with('-') ? std::string("must be a whole number of at least 0") : std::string();
            },
            "N >= 0"));
    cli.add_option("--data-dir", options.dataDir, "folder for saves and the log (default: the user's data folder)");
    cli.add_option("--dump-state", options.dumpFile, "write the state as JSON after a headless run");
    cli.add_option("--screenshot", options.screenshotFile, "write the last frame as a PNG (software renderer)");
    // 640x480 is split at the x into 640 and 480. Exactly two values are expected, so the vector
    // ends up with either none or both.
    cli.add_option("--screen", options.screen, "the screenshot's screen in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->delimiter('x')
        ->expected(2);
    cli.add_option("--trace", options.traceFile, "write one JSON line per headless frame: state and traced objects");
    cli.add_option("--trace-objects", options.traceObjects, "objects (by name) whose place each trace line holds")
        ->delimiter(',');
    cli.add_option("--assets", options.assetDir, "asset folder (default: the installed game's, else the source tree's)");
    cli.add_flag("--check-scenes", options.checkScenes,
                 "load every scene of the scene list (or the FILES given) headless and report every problem");
    cli.add_option("files", options.checkFiles, "scene files for --check-scenes");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end well; any bad argument is bad input, as for a bad script.
        return cli.exit(e) == 0 ? 0 : engine::kRunBadInput;
    }
    // The search runs only without --assets; a folder named by the user is taken as it is.
    if (options.assetDir.empty()) {
        options.assetDir =
            engine::findAssetFolder(engine::executableFolder(), EMBERFROST_INSTALLED_ASSETS, EMBERFROST_ASSET_DIR).string();
    }

    if (options.checkScenes) {
        // No data folder: a check leaves no log file or preferences behind.
        engine::EngineConfig config;
        config.headless = true;
        config.assetDir = options.assetDir;
        engine::Engine engine(config);
        // Problems are reported through the two streams passed below, and echoed log lines would
        // mix with them on stderr.
        engine.log().setEchoToStderr(false);
        game::install(engine);
        return engine::runSceneCheck(engine, options.checkFiles, std::cout, std::cerr);
    }
    if (options.headless && !options.replayFile.empty()) {
        std::cerr << "emberfrost: --replay plays in the window; a headless run plays a recording with --script\n";
        return engine::kRunBadInput;
    }
    // A run with --check-scenes has already returned, so any file left here was given without that
    // flag.
    if (!options.checkFiles.empty()) {
        std::cerr << "emberfrost: scene files are only taken with --check-scenes\n";
        return engine::kRunBadInput;
    }

    engine::EngineConfig config;
    config.headless = options.headless;
    config.assetDir = options.assetDir;
    config.dataDir = options.dataDir.empty() ? engine::defaultDataFolder() : std::filesystem::path(options.dataDir);
    config.display.window = !options.headless;
    // Software drawing is asked for only when a headless run has a screenshot to save.
    config.display.software = options.headless && !options.screenshotFile.empty();
    config.display.fullscreen = options.fullscreen;
    config.gamepads = !options.headless;
    // Without --screen the vector is empty and the output size keeps the configuration's default.
    if (options.screen.size() == 2) {
        config.display.outputWidth = options.screen[0];
        config.display.outputHeight = options.screen[1];
    }

    engine::Engine engine(config);
    engine.log().info("assets: " + config.assetDir.string());
    game::install(engine);
    game::setSolutionFolder(game::findSolutionFolder(config.assetDir, EMBERFROST_SOLUTION_DIR));
    if (options.watch) engine::watchScenes(engine);

    if (options.headless) return runHeadless(engine, options);

    // Only window runs get this far. The engine object exists even when no window opened, so this
    // has to be asked before the game starts.
    if (!engine.graphics().isOpen()) {
        std::cerr << "emberfrost: no window could be opened (try --headless)\n";
        return 1;
    }
    // startScene may ask the engine for the first scene, so it is called after game::install.
    return app::runWindow(engine, startScene(engine, options.scene), options.recordFile, options.replayFile);
}
