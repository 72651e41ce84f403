// The game's own levels, every shipped one, through the whole engine. Each benchmark reports its
// slowest level (the label names it); the reported time is that level's.
//
//   BM_LevelFrameSoftware   one frame (logic, physics, drawing) with the software renderer at
//                           1280x720 while a character walks back and forth.  Goal: <= 2.7 ms
//   BM_LevelLogicFrame      one frame of logic, physics and mechanisms, nothing drawn, on the
//                           busiest level.                                      Goal: <= 0.05 ms
//   BM_LevelLoad/first_run  scene file to the first frame drawn, in a fresh engine, with no art
//                           cached on disk yet (a new version's very first run).  Reported only.
//   BM_LevelLoad/cold       the same with the art cache filled by an earlier run: the first
//                           load of a level in a process.                         Goal: <= 10 ms
//   BM_LevelLoad/warm       the level loaded again in the same engine.           Goal: <= 10 ms
//
// The loads run with the environment's sound device (the dummy one when SDL_AUDIODRIVER is not
// set), so that starting the level's music is part of them.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/Levels.h"
#include "game/GameSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::unique_ptr<engine::Engine> gameEngine(const engine::EngineConfig& config) {
    auto e = std::make_unique<engine::Engine>(config);
    e->log().setEchoToStderr(false);
    game::install(*e);
    return e;
}

void BM_LevelFrameSoftware(benchmark::State& state) {
    struct Running {
        engine::SceneEntry level;
        std::unique_ptr<engine::Engine> engine;
    };
    std::vector<Running> running;
    // The art cache on disk, as the game has it; filled by the first of the benchmark's runs.
    static const bench::TempFolder cache("emberfrost-bench-frame-cache");
    for (const engine::SceneEntry& level : bench::shippedLevels()) {
        auto e = gameEngine(bench::softwareConfig(true, {}, cache.path()));
        if (!e->graphics().isOpen() || !e->scenes().loadNow(level)) {
            state.SkipWithError(("cannot draw level " + level.name).c_str());
            return;
        }
        e->setInputFeeder(bench::walkBackAndForth());
        for (int i = 0; i < 10; ++i) e->frame(); // art rasterised, labels rendered
        running.push_back({level, std::move(e)});
    }
    std::vector<double> total(running.size(), 0.0);
    std::vector<long> drawnBefore;
    for (const Running& r : running) drawnBefore.push_back(r.engine->graphics().framesDrawn());
    for (auto _ : state) {
        double slowest = 0.0;
        for (std::size_t i = 0; i < running.size(); ++i) {
            const Clock::time_point start = Clock::now();
            running[i].engine->frame();
            const double s = since(start);
            total[i] += s;
            slowest = std::max(slowest, s);
        }
        state.SetIterationTime(slowest);
    }
    // Every frame timed must have been drawn: an unchanged one would be left out and look fast.
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i].engine->graphics().framesDrawn() - drawnBefore[i] != static_cast<long>(state.iterations())) {
            state.SkipWithError(("frames of " + running[i].level.name + " were left undrawn").c_str());
            return;
        }
    }
    bench::Slowest worst;
    for (std::size_t i = 0; i < running.size(); ++i) worst.take(total[i] / static_cast<double>(state.iterations()), running[i].level.name);
    state.counters["slowest_level_ms"] = worst.seconds * 1000.0;
    state.SetLabel(worst.level + " slowest; goal <= 2.7 ms");
}
BENCHMARK(BM_LevelFrameSoftware)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelLogicFrame(benchmark::State& state) {
    const engine::SceneEntry level = bench::busiestLevel();
    engine::EngineConfig config = bench::softwareConfig(true);
    config.display.software = false;
    auto e = gameEngine(config);
    if (!e->scenes().loadNow(level)) {
        state.SkipWithError(("cannot load level " + level.name).c_str());
        return;
    }
    e->setInputFeeder(bench::walkBackAndForth());
    for (int i = 0; i < 10; ++i) e->frame();
    for (auto _ : state) e->frame();
    state.SetLabel(level.name + " (busiest); goal <= 0.05 ms");
}
BENCHMARK(BM_LevelLogicFrame)->Unit(benchmark::kMicrosecond);

enum class Load { FirstRun, Cold, Warm };

void BM_LevelLoad(benchmark::State& state, Load kind) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::vector<engine::SceneEntry> levels = bench::shippedLevels();
    bench::TempFolder data("emberfrost-bench-data");
    bench::TempFolder cache("emberfrost-bench-cache");
    const engine::EngineConfig config = bench::softwareConfig(false, data.path(), cache.path());
    auto loadAndDraw = [&](engine::Engine& e, const engine::SceneEntry& level) {
        const Clock::time_point start = Clock::now();
        const bool ok = e.scenes().loadNow(level);
        e.frame();
        return ok ? since(start) : -1.0;
    };
    // Fills the disk cache as an earlier run of the game would have.
    for (const engine::SceneEntry& level : levels) loadAndDraw(*gameEngine(config), level);

    std::vector<std::unique_ptr<engine::Engine>> warm;
    if (kind == Load::Warm) {
        for (const engine::SceneEntry& level : levels) {
            warm.push_back(gameEngine(config));
            loadAndDraw(*warm.back(), level);
        }
    }
    std::vector<double> total(levels.size(), 0.0);
    for (auto _ : state) {
        double slowest = 0.0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Only the load and its frame are timed (manual time), not the engine's start or end.
            if (kind == Load::FirstRun) cache.clear();
            std::unique_ptr<engine::Engine> fresh = kind == Load::Warm ? nullptr : gameEngine(config);
            const double s = loadAndDraw(kind == Load::Warm ? *warm[i] : *fresh, levels[i]);
            if (s < 0.0) {
                state.SkipWithError(("cannot load level " + levels[i].name).c_str());
                return;
            }
            total[i] += s;
            slowest = std::max(slowest, s);
        }
        state.SetIterationTime(slowest);
    }
    bench::Slowest worst;
    for (std::size_t i = 0; i < levels.size(); ++i) worst.take(total[i] / static_cast<double>(state.iterations()), levels[i].name);
    state.counters["slowest_level_ms"] = worst.seconds * 1000.0;
    state.SetLabel(worst.level + " slowest" + (kind == Load::FirstRun ? "; reported only" : "; goal <= 10 ms"));
}
BENCHMARK_CAPTURE(BM_LevelLoad, first_run, Load::FirstRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLoad, cold, Load::Cold)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLoad, warm, Load::Warm)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
