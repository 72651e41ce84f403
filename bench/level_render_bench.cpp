// Frame cost of a real level with all its art, drawn by the software renderer at 1280x720: the
// three backdrop layers, the terrain, the animated pools, the characters and the interface,
// with the ice character walking so that the camera and the parallax layers move.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/GameSetup.h"
#include "level/InputManager.h"

namespace {

void BM_LevelFrameSoftware(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.display.software = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    engine::Engine e(config);
    e.log().setEchoToStderr(false);
    game::install(e);
    if (!e.scenes().loadNow(*e.scenes().findEntry("EasyModelv1"))) {
        state.SkipWithError("the level did not load");
        return;
    }
    game::InputManager::fire = false;
    long frame = 0;
    // Back and forth over the start of the level, clear of its hazards.
    e.setInputFeeder([&](engine::Input& input) {
        input.keyEvent("Right", (frame / 40) % 2 == 0);
        input.keyEvent("Left", (frame / 40) % 2 == 1);
    });
    for (int i = 0; i < 5; ++i, ++frame) e.frame(); // warm the caches: art rasterised, labels rendered
    for (auto _ : state) {
        e.frame();
        ++frame;
    }
    state.SetLabel("EasyModelv1 in play: update + render");
}
BENCHMARK(BM_LevelFrameSoftware)->Unit(benchmark::kMillisecond);

} // namespace
