// Loading each level of the build list, as Next and the level menu do: the scene built from its
// map, every piece and the interface made. The label names the slowest level.

#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/GameSetup.h"

namespace {

void BM_LoadEveryLevel(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    engine::Engine e(config);
    e.log().setEchoToStderr(false);
    game::install(e);
    std::string slowest;
    double slowestMs = 0.0;
    for (auto _ : state) {
        for (const auto& entry : e.scenes().sceneList()) {
            if (entry.file.rfind("scenes/levels/", 0) != 0) continue;
            const auto from = std::chrono::steady_clock::now();
            if (!e.scenes().loadNow(entry)) {
                state.SkipWithError(("could not load " + entry.name).c_str());
                return;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
            if (ms > slowestMs) slowestMs = ms, slowest = entry.name;
        }
    }
    state.counters["slowest_ms"] = slowestMs;
    state.SetLabel("slowest: " + slowest);
}
BENCHMARK(BM_LoadEveryLevel)->Unit(benchmark::kMillisecond);

} // namespace
