// Frame cost of a busy screen with the software renderer at 1280x720.

#include <benchmark/benchmark.h>

#include "bench/BenchScenes.h"
#include "engine/core/Engine.h"

namespace {

void BM_BusyFrameSoftware(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.display.software = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    engine::Engine e(config);
    e.log().setEchoToStderr(false);
    bench::registerBusyScene(e);
    if (!e.scenes().loadNow(*e.scenes().findEntry("bench-busy"))) {
        state.SkipWithError("scene did not load");
        return;
    }
    // Warm the caches: art rasterised, labels rendered.
    for (int i = 0; i < 3; ++i) e.frame();
    for (auto _ : state) e.frame();
    state.SetLabel("40 moving sprites, 60 widgets: update + render");
}
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond);

} // namespace
