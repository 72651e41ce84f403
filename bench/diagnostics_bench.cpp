// The log console's cost per frame as its log grows: it measures each line once, when it arrives,
// so a frame costs the same with a thousand lines as with a hundred thousand.

#include <string>

#include <benchmark/benchmark.h>

#include "diagnostics/DebuggerWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

engine::EngineConfig headless() {
    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    return config;
}

/// One frame with a console holding `state.range(0)` lines, a new line arriving every frame;
/// range(1) says whether the window is open (drawing the text) or hidden (measuring only).
void BM_DebuggerWindowFrame(benchmark::State& state) {
    engine::Engine engine(headless());
    engine.log().setEchoToStderr(false);
    auto& console = engine.scenes().activeScene().createObject("console").addComponent<game::DebuggerWindow>();
    console.AutoShow = state.range(1) != 0;
    for (long i = 0; i < state.range(0); ++i) {
        console.HandleLog("[frame " + std::to_string(i) + "] level controller: door state changed", "",
                          engine::LogType::Info);
    }
    console.ScrollPos = {0.0f, 1e9f}; // open at the end of the log, where new lines appear
    engine.frame();
    long n = 0;
    for (auto _ : state) {
        console.HandleLog("one more message " + std::to_string(n++), "", engine::LogType::Info);
        engine.frame();
    }
    state.SetLabel(state.range(1) ? "window open, scrolled to the end" : "window hidden");
}
BENCHMARK(BM_DebuggerWindowFrame)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
