// The benchmarks' entry point. With --first-frame=bare it instead opens a bare SDL window, clears
// and presents it once, prints "first frame presented" and keeps the window up until it is
// killed: the anchor that the start-up and memory benchmarks measure the game against.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

int bareFirstFrame() {
    const Uint64 start = SDL_GetPerformanceCounter();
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
    const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    std::printf("first frame presented %.1f ms after main\n", ms);
    std::fflush(stdout);
    // Up until killed, as a window that is shown; never longer than a minute.
    for (int i = 0; i < 600; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_Delay(100);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Straight out afterwards: tearing down is not part of start-up.
        if (std::string_view(argv[i]) == "--first-frame=bare") std::_Exit(bareFirstFrame());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
