// What a player waits for and what the game costs the machine, measured on the real game
// executable from outside, side by side with a bare SDL window (this binary with
// --first-frame=bare: a window cleared once) in the same run. They need a display: Xvfb, a
// desktop, or SDL_VIDEODRIVER=dummy (as the test command runs them); with none they skip. Both
// sides draw with SDL's software renderer, the game's fallback where there is no GPU.
//
//   BM_StartupToFirstFrame/sound     process start to the first frame of the first scene
//   BM_StartupToFirstFrame/no_sound  the same where opening the sound device fails
//       the median of the runs (the reported time); the bare window's median and the ratio as
//       counters; the very first run, before any art is cached, reported on its own.
//                                                                    Goal: <= 110 ms, both ways
//   BM_PeakMemoryBusiestLevel        peak resident memory of the game in its busiest level,
//                                    half a second after its first frame.  Goal: <= 24 MB
//   BM_InstallSize                   the stripped executable and every asset.  Goal: <= 8 MiB

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/Levels.h"

namespace {

constexpr const char* kMarker = "first frame presented";
constexpr int kRuns = 5;

using Env = std::vector<std::pair<std::string, std::string>>;

// The software renderer drawing straight into the window, not through an emulated OpenGL.
const Env kSoftware{{"SDL_RENDER_DRIVER", "software"}, {"SDL_FRAMEBUFFER_ACCELERATION", "0"}};

bench::ChildLaunch gameRun(const std::string& dataDir, const std::string& cacheDir, const Env& audio,
                         std::vector<std::string> args = {}) {
    bench::ChildLaunch launch;
    launch.argv = {EMBERFROST_BINARY, "--data-dir", dataDir};
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    launch.env = audio;
    launch.env.emplace_back("XDG_CACHE_HOME", cacheDir);
    launch.env.insert(launch.env.end(), kSoftware.begin(), kSoftware.end());
    launch.marker = kMarker;
    return launch;
}

bench::ChildLaunch bareRun() {
    bench::ChildLaunch launch;
    launch.argv = {bench::ownPath(), "--first-frame=bare"};
    launch.env = kSoftware;
    launch.marker = kMarker;
    return launch;
}

bool check(benchmark::State& state, const bench::ChildRun& run, const char* what) {
    if (run.reached) return true;
    state.SkipWithError((std::string(what) + " showed no first frame: " + run.output.substr(0, 300)).c_str());
    return false;
}

void BM_StartupToFirstFrame(benchmark::State& state, const Env& audio) {
    if (!bench::haveDisplay()) {
        state.SkipWithError("no display (run under Xvfb or with SDL_VIDEODRIVER=dummy)");
        return;
    }
    bench::TempFolder data("emberfrost-bench-start-data");
    bench::TempFolder cache("emberfrost-bench-start-cache");
    const bench::ChildRun first = bench::runUntilMarker(gameRun(data.path(), cache.path(), audio));
    if (!check(state, first, "the game")) return;
    std::vector<double> game;
    std::vector<double> bare;
    for (auto _ : state) {
        const bench::ChildRun b = bench::runUntilMarker(bareRun());
        const bench::ChildRun g = bench::runUntilMarker(gameRun(data.path(), cache.path(), audio));
        if (!check(state, b, "the bare window") || !check(state, g, "the game")) return;
        bare.push_back(b.seconds);
        game.push_back(g.seconds);
        state.SetIterationTime(g.seconds);
    }
    const double gameMedian = bench::median(game);
    const double bareMedian = bench::median(bare);
    state.counters["median_ms"] = gameMedian * 1000.0;
    state.counters["bare_median_ms"] = bareMedian * 1000.0;
    state.counters["ratio_to_bare"] = bareMedian > 0.0 ? gameMedian / bareMedian : 0.0;
    state.counters["first_run_ms"] = first.seconds * 1000.0;
    state.SetLabel("goal: median <= 110 ms");
}
BENCHMARK_CAPTURE(BM_StartupToFirstFrame, sound, Env{{"SDL_AUDIODRIVER", "dummy"}})
    ->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
// ALSA with a device that does not exist: what a machine without a sound card gets.
BENCHMARK_CAPTURE(BM_StartupToFirstFrame, no_sound,
                  Env{{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "emberfrost-bench-no-such-device"}})
    ->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryBusiestLevel(benchmark::State& state) {
    if (!bench::haveDisplay()) {
        state.SkipWithError("no display (run under Xvfb or with SDL_VIDEODRIVER=dummy)");
        return;
    }
    const engine::SceneEntry level = bench::busiestLevel();
    bench::TempFolder data("emberfrost-bench-memory-data");
    bench::TempFolder cache("emberfrost-bench-memory-cache");
    const Env audio{{"SDL_AUDIODRIVER", "dummy"}};
    bench::ChildLaunch launch = gameRun(data.path(), cache.path(), audio, {"--scene", level.name});
    launch.holdSeconds = 0.5;
    bench::runUntilMarker(launch); // fills the art cache, as any earlier run has
    long peak = 0;
    long barePeak = 0;
    for (auto _ : state) {
        const bench::ChildRun g = bench::runUntilMarker(launch);
        bench::ChildLaunch bare = bareRun();
        bare.holdSeconds = 0.1;
        const bench::ChildRun b = bench::runUntilMarker(bare);
        if (!check(state, g, "the game") || !check(state, b, "the bare window")) return;
        peak = std::max(peak, g.peakKb);
        barePeak = std::max(barePeak, b.peakKb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["bare_peak_MB"] = static_cast<double>(barePeak) / 1024.0;
    state.SetLabel(level.name + " (busiest); goal <= 24 MB");
}
BENCHMARK(BM_PeakMemoryBusiestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

std::uintmax_t folderBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}

void BM_InstallSize(benchmark::State& state) {
    bench::TempFolder scratch("emberfrost-bench-install");
    const std::string stripped = scratch.path() + "/emberfrost";
    const std::string command = "strip -o '" + stripped + "' '" + EMBERFROST_BINARY + "'";
    double mib = 0.0;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("strip failed");
            return;
        }
        const std::uintmax_t bytes = std::filesystem::file_size(stripped) + folderBytes(EMBERFROST_ASSET_DIR);
        mib = static_cast<double>(bytes) / (1024.0 * 1024.0);
    }
    state.counters["install_MiB"] = mib;
    state.SetLabel("goal <= 8 MiB");
}
BENCHMARK(BM_InstallSize)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
