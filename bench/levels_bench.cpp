// Loading each level of the build list, as Next and the level menu do: the scene built from its
// map, every piece and the interface made. Each level's time is its best over the iterations (the
// first load also reads and rasterises the art); the counter and the label give the slowest.

#include <algorithm>
#include <chrono>
#include <map>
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
    std::map<std::string, double> best;
    for (auto _ : state) {
        for (const auto& entry : e.scenes().sceneList()) {
            if (entry.file.rfind("scenes/levels/", 0) != 0) continue;
            const auto from = std::chrono::steady_clock::now();
            if (!e.scenes().loadNow(entry)) {
                state.SkipWithError(("could not load " + entry.name).c_str());
                return;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
            auto [it, added] = best.try_emplace(entry.name, ms);
            if (!added) it->second = std::min(it->second, ms);
        }
    }
    const auto slowest = std::max_element(best.begin(), best.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (slowest == best.end()) return;
    state.counters["slowest_ms"] = slowest->second;
    state.SetLabel("slowest: " + slowest->first);
}
BENCHMARK(BM_LoadEveryLevel)->Unit(benchmark::kMillisecond);

} // namespace
