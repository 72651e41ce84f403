// CPU the game takes while nothing on its screen changes: in a window with the frame cap, on the
// busiest level, paused (the back key shows the pause popup and stops time), and with the window
// hidden. The share of one core the whole process (every thread) used over half a second, with
// the software renderer. Needs a display (Xvfb, a desktop or SDL_VIDEODRIVER=dummy); skips without.
//                                                                       Goal: <= 5 % of a core

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/Levels.h"
#include "game/GameSetup.h"

namespace {

enum class Idle { Paused, Hidden };

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_IdleCpu(benchmark::State& state, Idle kind) {
    if (!bench::haveDisplay()) {
        state.SkipWithError("no display (run under Xvfb or with SDL_VIDEODRIVER=dummy)");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    bench::TempFolder data("emberfrost-bench-idle-data");
    bench::TempFolder cache("emberfrost-bench-idle-cache");
    engine::EngineConfig config = bench::softwareConfig(false, data.path(), cache.path());
    config.display.window = true;
    config.display.software = false;
    engine::Engine e(config);
    e.log().setEchoToStderr(false);
    game::install(e);
    const engine::SceneEntry level = bench::busiestLevel();
    if (!e.graphics().isOpen() || !e.scenes().loadNow(level)) {
        state.SkipWithError(("cannot show level " + level.name).c_str());
        return;
    }
    long frame = 0;
    e.setInputFeeder([&](engine::Input& input) { input.keyEvent("Escape", kind == Idle::Paused && frame == 30); });
    for (; frame < 60; ++frame) e.frame();
    if (kind == Idle::Hidden) SDL_HideWindow(e.graphics().sdlWindow());
    for (int i = 0; i < 10; ++i) e.frame();

    double percent = 0.0;
    long drawn = 0;
    for (auto _ : state) {
        const long drawnBefore = e.graphics().framesDrawn();
        const double cpu0 = processSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        double wall = 0.0;
        while (wall < 0.5) {
            e.frame();
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        }
        percent = 100.0 * (processSeconds() - cpu0) / wall;
        drawn = e.graphics().framesDrawn() - drawnBefore;
    }
    state.counters["cpu_percent"] = percent;
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    state.SetLabel(level.name + "; goal <= 5 % of a core");
}
BENCHMARK_CAPTURE(BM_IdleCpu, paused, Idle::Paused)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleCpu, hidden, Idle::Hidden)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
