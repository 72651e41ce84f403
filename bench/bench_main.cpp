// The benchmarks' entry point. With --first-frame=engine, --first-frame=menu or --first-frame=bare
// it instead opens a window, presents a first frame and exits at once, for bench/startup.sh to time
// from outside: "engine" shows a simple scene through the engine, "menu" starts the game as a
// player does and stops at the main menu's first interactive frame (splash included), "bare" only
// clears a bare SDL window.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchScenes.h"
#include "engine/core/Engine.h"
#include "engine/headless/Runner.h"
#include "game/GameSetup.h"
#include "level/SceneFlow.h"

namespace {

int bareFirstFrame() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 28, 36, 51, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    return 0;
}

int engineFirstFrame() {
    engine::EngineConfig config;
    config.assetDir = EMBERFROST_ASSET_DIR;
    engine::Engine e(config);
    if (!e.graphics().isOpen()) return 1;
    bench::registerSimpleScene(e);
    if (!e.scenes().loadNow(*e.scenes().findEntry("bench-simple"))) return 1;
    e.frame();
    return 0;
}

int menuFirstFrame() {
    engine::EngineConfig config;
    config.assetDir = EMBERFROST_ASSET_DIR;
    engine::Engine e(config);
    if (!e.graphics().isOpen()) return 1;
    game::install(e);
    if (!engine::loadSceneByIndexOrName(e, game::firstScene(e))) return 1;
    // Through the splash until the menu has replaced it; its next frame is the first it answers in.
    constexpr int kFrameLimit = 600;
    int frames = 0;
    while (e.scenes().activeName() != game::kMenuScene) {
        if (++frames > kFrameLimit) return 1;
        e.frame();
    }
    e.frame();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--first-frame=")) {
            const Uint64 start = SDL_GetPerformanceCounter();
            const int rc = arg == "--first-frame=bare"   ? bareFirstFrame()
                           : arg == "--first-frame=menu" ? menuFirstFrame()
                                                         : engineFirstFrame();
            const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
            std::printf("first frame presented %.1f ms after main\n", ms);
            std::fflush(stdout);
            // Straight out: tearing down is not part of start-up.
            std::_Exit(rc);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
