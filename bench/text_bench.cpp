// The labels of a level's interface and a menu popup, rendered by a text cache that has drawn
// nothing yet, as the first load of a level in a process does it: the font opened, every glyph
// rasterised at its size, every label laid out, drawn and uploaded.

#include <benchmark/benchmark.h>

#include "bench/Levels.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextCache.h"

namespace {

struct Label {
    const char* text;
    int pixels;
    int wrap;
    engine::TextAlign align;
};

// The texts and sizes of assets/ui/layouts/level.json and the menu's locked-levels popup at 1280x720.
constexpr Label kLabels[] = {
    {" 3", 30, 0, engine::TextAlign::Left},
    {" 5", 30, 0, engine::TextAlign::Left},
    {" 2", 30, 0, engine::TextAlign::Left},
    {"Paused", 34, 0, engine::TextAlign::Center},
    {"Take a breath.", 26, 460, engine::TextAlign::Center},
    {"Level complete!", 34, 0, engine::TextAlign::Center},
    {"Both made it home.", 26, 460, engine::TextAlign::Center},
    {"Game over", 34, 0, engine::TextAlign::Center},
    {"Try again?", 26, 460, engine::TextAlign::Center},
    {"Watch solution", 26, 236, engine::TextAlign::Center},
    {"Solution \xc2\xb7 tap to stop", 21, 0, engine::TextAlign::Center},
    {"Win the first 19 easy levels to open the normal levels.", 26, 460, engine::TextAlign::Center},
};

void BM_TextFirstLabels(benchmark::State& state) {
    engine::Engine e(bench::softwareConfig(true));
    e.log().setEchoToStderr(false);
    const auto font = e.assetPath("fonts/Comfortaa-Bold.ttf");
    for (auto _ : state) {
        engine::TextCache texts(e.graphics().sdlRenderer(), font, e.log());
        for (const Label& l : kLabels) benchmark::DoNotOptimize(texts.get(l.text, l.pixels, l.wrap, l.align).texture);
    }
    state.SetLabel("12 labels of a level's interface, a fresh cache each time");
}
BENCHMARK(BM_TextFirstLabels)->Unit(benchmark::kMicrosecond);

} // namespace
