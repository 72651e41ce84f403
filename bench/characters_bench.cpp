// Both characters walking and jumping about the characters' playground, headless, for 3,600
// frames (a minute of play): the cost of one frame of level play.

#include <benchmark/benchmark.h>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/GameSetup.h"
#include "level/InputManager.h"

namespace {

void BM_PlaygroundMinute(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    constexpr long kFrames = 3600;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine e(config);
        e.log().setEchoToStderr(false);
        game::install(e);
        if (!e.scenes().loadNow(*e.scenes().findEntry("play/characters"))) {
            state.SkipWithError("the playground did not load");
            return;
        }
        const float iceStart = e.find("ice")->transform().position().x;
        // Each character walks back and forth and jumps on its own rhythm, half a second each way,
        // which keeps both on the safe ground around the start; the swap button is not needed
        // to keep both busy, so the swap flag flips every two seconds.
        long frame = 0;
        e.setInputFeeder([&](engine::Input& input) {
            if (frame % 120 == 0) game::InputManager::fire = !game::InputManager::fire;
            input.keyEvent("Right", (frame / 30) % 2 == 0);
            input.keyEvent("Left", (frame / 30) % 2 == 1);
            input.keyEvent("Up", frame % 45 < 5);
        });
        state.ResumeTiming();
        for (frame = 0; frame < kFrames; ++frame) e.frame();
        state.PauseTiming();
        if (e.find("ice")->transform().position().x == iceStart) state.SkipWithError("the ice character never moved");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kFrames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaygroundMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
