// Loading every level of the scene table as the game does (file read, map, pieces, the level's
// awake), each in turn; the slowest level is named with its time (goal: under 10 ms a level).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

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
    std::vector<engine::SceneEntry> levels;
    for (const engine::SceneEntry& entry : e.scenes().sceneList()) {
        if (entry.file.starts_with("scenes/levels/")) levels.push_back(entry);
    }
    if (levels.empty()) {
        state.SkipWithError("no levels in the scene table");
        return;
    }
    std::map<std::string, double> fastest; // each level's best time, in ms, over the iterations
    for (auto _ : state) {
        for (const engine::SceneEntry& level : levels) {
            const auto start = std::chrono::steady_clock::now();
            if (!e.scenes().loadNow(level)) {
                state.SkipWithError(("level " + level.name + " did not load").c_str());
                return;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            auto [it, fresh] = fastest.try_emplace(level.name, ms);
            if (!fresh) it->second = std::min(it->second, ms);
        }
    }
    const auto slowest = std::max_element(fastest.begin(), fastest.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["slowest_ms"] = slowest->second;
    state.SetLabel("slowest: " + slowest->first);
}
BENCHMARK(BM_LoadEveryLevel)->Unit(benchmark::kMillisecond);

} // namespace
