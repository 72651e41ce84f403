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

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/Levels.h"
#include "game/GameSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double threadCpuSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

/// How long this thread has been ready to run but waiting for a core (Linux's schedstat); 0
/// where that is not known.
double threadQueuedSeconds() {
    std::ifstream stat("/proc/thread-self/schedstat");
    double onCpu = 0.0;
    double queued = 0.0;
    return stat >> onCpu >> queued ? queued * 1e-9 : 0.0;
}

/// Wall time, what a player waits, and this thread's CPU time, what the work costs apart from
/// waiting for a machine that is busy with other things too; the rest of the wall time is split
/// into waiting for a core and waiting on something else (a file, another thread, a sleep).
struct Lap {
    double wall = 0.0;
    double cpu = 0.0;
    double queued = 0.0;
    double others = 0.0; ///< CPU time of the process's other threads meanwhile
};

struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double cpu = threadCpuSeconds();
    double queued = threadQueuedSeconds();
    double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    Lap lap() const {
        const double mine = threadCpuSeconds() - cpu;
        return {std::chrono::duration<double>(Clock::now() - wall).count(), mine, threadQueuedSeconds() - queued,
                cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process - mine};
    }
};

/// Per level: the medians of the clocks over the iterations; reports the slowest level by wall
/// time, the split of its wall time, and the most CPU time any level took.
struct PerLevel {
    struct Samples {
        std::vector<double> wall, cpu, queued, others;
    };
    std::vector<Samples> levels;
    explicit PerLevel(std::size_t n) : levels(n) {}
    double add(std::size_t level, const Lap& lap) {
        Samples& s = levels[level];
        s.wall.push_back(lap.wall);
        s.cpu.push_back(lap.cpu);
        s.queued.push_back(lap.queued);
        s.others.push_back(lap.others);
        return lap.wall;
    }
    void report(benchmark::State& state, const std::vector<std::string>& names, const std::string& goal) {
        bench::Slowest worst;
        double worstCpu = 0.0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            worst.take(bench::median(levels[i].wall), names[i]);
            worstCpu = std::max(worstCpu, bench::median(levels[i].cpu));
        }
        const auto at = std::find(names.begin(), names.end(), worst.level) - names.begin();
        const Samples& slowest = levels[static_cast<std::size_t>(at)];
        const double cpu = bench::median(slowest.cpu);
        const double queued = bench::median(slowest.queued);
        state.counters["slowest_level_ms"] = worst.seconds * 1000.0;
        state.counters["slowest_level_cpu_ms"] = worstCpu * 1000.0;
        // The slowest level's wall time beside its own CPU time: waiting for a core (a busy
        // machine) and waiting on anything else (files, other threads, sleeps).
        state.counters["its_cpu_ms"] = cpu * 1000.0;
        state.counters["its_core_wait_ms"] = queued * 1000.0;
        state.counters["its_other_wait_ms"] = std::max(0.0, worst.seconds - cpu - queued) * 1000.0;
        state.counters["its_other_threads_cpu_ms"] = bench::median(slowest.others) * 1000.0;
        state.SetLabel(worst.level + " slowest (medians); " + goal);
    }
};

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
    PerLevel times(running.size());
    std::vector<long> drawnBefore;
    std::vector<std::string> names;
    for (const Running& r : running) {
        drawnBefore.push_back(r.engine->graphics().framesDrawn());
        names.push_back(r.level.name);
    }
    for (auto _ : state) {
        double slowest = 0.0;
        for (std::size_t i = 0; i < running.size(); ++i) {
            const Stopwatch watch;
            running[i].engine->frame();
            slowest = std::max(slowest, times.add(i, watch.lap()));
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
    times.report(state, names, "goal <= 2.7 ms");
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
    auto loadAndDraw = [&](engine::Engine& e, const engine::SceneEntry& level) -> std::optional<Lap> {
        const Stopwatch watch;
        const bool ok = e.scenes().loadNow(level);
        e.frame();
        const Lap lap = watch.lap();
        return ok ? std::optional(lap) : std::nullopt;
    };
    // Fills the disk cache as an earlier run of the game would have.
    for (const engine::SceneEntry& level : levels) loadAndDraw(*gameEngine(config), level);

    // Engines that live at once each have a data folder of their own: one game per folder.
    std::vector<std::unique_ptr<bench::TempFolder>> warmData;
    std::vector<std::unique_ptr<engine::Engine>> warm;
    if (kind == Load::Warm) {
        for (const engine::SceneEntry& level : levels) {
            warmData.push_back(std::make_unique<bench::TempFolder>("emberfrost-bench-warm-data-" + level.name));
            warm.push_back(gameEngine(bench::softwareConfig(false, warmData.back()->path(), cache.path())));
            loadAndDraw(*warm.back(), level);
        }
    }
    PerLevel times(levels.size());
    std::vector<std::string> names;
    for (const engine::SceneEntry& level : levels) names.push_back(level.name);
    for (auto _ : state) {
        double slowest = 0.0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Only the load and its frame are timed (manual time), not the engine's start or end.
            if (kind == Load::FirstRun) cache.clear();
            std::unique_ptr<engine::Engine> fresh = kind == Load::Warm ? nullptr : gameEngine(config);
            const std::optional<Lap> took = loadAndDraw(kind == Load::Warm ? *warm[i] : *fresh, levels[i]);
            if (!took) {
                state.SkipWithError(("cannot load level " + levels[i].name).c_str());
                return;
            }
            slowest = std::max(slowest, times.add(i, *took));
        }
        state.SetIterationTime(slowest);
    }
    times.report(state, names, kind == Load::FirstRun ? "reported only" : "goal <= 10 ms");
}
BENCHMARK_CAPTURE(BM_LevelLoad, first_run, Load::FirstRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLoad, cold, Load::Cold)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLoad, warm, Load::Warm)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
