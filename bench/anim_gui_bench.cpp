// Per-frame costs of animators and of the GUI's text measuring.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSink.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gui/Gui.h"

namespace {

using namespace engine;

/// Stands in for a sprite renderer: takes the keys as SpriteRenderer does.
class BenchSprite : public Component, public AnimationSink {
public:
    void animateSprite(const std::string& path) override {
        // A path equal to the current one costs a comparison and no string copy.
        if (path != sprite) sprite = path;
    }
    void animateColor(const glm::vec4& rgba) override { color = rgba; }
    std::string sprite;
    glm::vec4 color{1.0f};
};

// A character-like walk: eight sprite frames on the body, a turning head, a swinging arm, a
// bobbing, tinted whole.
constexpr const char* kWalk = R"({
    "parameters": {"isRun": true},
    "defaultState": "Walk",
    "clips": {"walk": {"loop": true, "length": 0.8, "tracks": [
        {"target": "body", "property": "sprite", "keys": [[0, "s/w0.svg"], [0.1, "s/w1.svg"], [0.2, "s/w2.svg"],
            [0.3, "s/w3.svg"], [0.4, "s/w4.svg"], [0.5, "s/w5.svg"], [0.6, "s/w6.svg"], [0.7, "s/w7.svg"]]},
        {"target": "head", "property": "rotation", "keys": [[0, -5], [0.4, 5], [0.8, -5]]},
        {"target": "body/arm", "property": "rotation", "keys": [[0, -30], [0.4, 30], [0.8, -30]]},
        {"property": "position", "keys": [[0, [0, 0]], [0.4, [0, 0.1]], [0.8, [0, 0]]]},
        {"property": "scale", "keys": [[0, [1, 1]], [0.4, [1.05, 0.95]], [0.8, [1, 1]]]},
        {"target": "body", "property": "color", "keys": [[0, [1, 1, 1, 1]], [0.8, [1, 0.8, 0.8, 1]]]}
    ], "events": [{"time": 0.4, "name": "step"}]}},
    "states": {"Walk": {"clip": "walk"}}
})";

// Gives the walk clip's "step" event a receiver on each walker; any other name is reported as not
// handled.
class Stepper : public Component {
public:
    bool onAnimationEvent(const std::string& name) override { return name == "step"; }
};

// Times only the animators: it writes the walk controller into a temporary asset folder, builds 40
// walkers of four objects each, and then calls evaluate itself without running engine frames.
void BM_Animate40Sprites(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "emberfrost_anim_bench";
    std::filesystem::create_directories(dir / "anim");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // setController asks for it.
    std::ofstream(dir / "anim" / "walk.json") << kWalk;
    EngineConfig config;
    config.headless = true;
    config.assetDir = dir;
    Engine engine(config);
    Scene& scene = engine.scenes().activeScene();
    std::vector<Animator*> animators;
    for (int i = 0; i < 40; ++i) {
        GameObject& root = scene.createObject("walker" + std::to_string(i));
        root.addComponent<BenchSprite>();
        root.addComponent<Stepper>();
        // The names and the nesting must match the targets in kWalk: "body" and "head" under the
        // root, and "arm" under the body for "body/arm".
        GameObject& body = scene.createObject("body", &root.transform());
        body.addComponent<BenchSprite>();
        scene.createObject("arm", &body.transform()).addComponent<BenchSprite>();
        scene.createObject("head", &root.transform()).addComponent<BenchSprite>();
        auto& animator = root.addComponent<Animator>();
        animator.setController("anim/walk.json");
        // The loop below uses these pointers, so the walkers must stay alive until it is done.
        animators.push_back(&animator);
    }
    for (auto _ : state) {
        // At 1/60 s a step the 0.8 s clip starts over after 48 iterations, so a long run covers
        // the whole walk many times.
        for (Animator* a : animators) a->evaluate(1.0f / 60.0f);
        // Makes the compiler treat the animated values as read, so the work cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    state.SetLabel("one frame of 40 animators");
}
BENCHMARK(BM_Animate40Sprites);

std::string makeLog(int lines) {
    std::string log;
    for (int i = 0; i < lines; ++i) {
        log += "[frame " + std::to_string(i) + "] level controller: door state changed, diamonds left " +
               std::to_string(i % 7) + "\n";
    }
    return log;
}

/// The log console measures its text twice per GUI pass: the widest line in its style, then
/// the height at that width in the default label style.
struct Console {
    Engine engine;
    TextStyle style{.color = glm::vec4(1.0f), .size = 18.0f, .wrap = true};
    explicit Console(const EngineConfig& config) : engine(config) {}
    // The width is measured first because the height depends on where lines wrap at that width.
    // Passing the height to DoNotOptimize keeps the compiler from dropping the call.
    void measure(const std::string& log) {
        Gui& gui = engine.gui();
        const float width = gui.textMaxWidth(log, style);
        benchmark::DoNotOptimize(gui.textHeight(log, width));
    }
};

// Text is measured with the game's own asset folder, unlike the animator benchmark, which writes
// its own.
EngineConfig consoleConfig() {
    EngineConfig config;
    config.headless = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    return config;
}

// The call before the loop takes the first measuring out of the timing, so each timed pass sees a
// text that was measured just before.
void BM_MeasureLog10kLines_Unchanged(benchmark::State& state) {
    Console console(consoleConfig());
    const std::string log = makeLog(10000);
    console.measure(log);
    for (auto _ : state) console.measure(log);
    state.SetLabel("both measures, text as last pass");
}
BENCHMARK(BM_MeasureLog10kLines_Unchanged)->Unit(benchmark::kMicrosecond);

// Each pass sees the last text plus one line at its end, as when a message arrives while the
// console is open. The log keeps growing, so later iterations measure a slightly longer text than
// the first 10000 lines.
void BM_MeasureLog10kLines_OneMoreLine(benchmark::State& state) {
    Console console(consoleConfig());
    std::string log = makeLog(10000);
    console.measure(log);
    int n = 0;
    for (auto _ : state) {
        // Building the new line is not part of the cost of measuring, so the timer stands still
        // for it.
        state.PauseTiming();
        log += "[late " + std::to_string(n++) + "] one more message arrived\n";
        state.ResumeTiming();
        console.measure(log);
    }
    state.SetLabel("both measures, a line appended since last pass");
}
BENCHMARK(BM_MeasureLog10kLines_OneMoreLine)->Unit(benchmark::kMicrosecond);

// The run number goes in front of the body, so the text differs from the last one near its very
// start and shares no long beginning with it. The body stays the same, which keeps the amount of
// work nearly equal between iterations.
void BM_MeasureLog10kLines_Fresh(benchmark::State& state) {
    Console console(consoleConfig());
    const std::string body = makeLog(10000);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string log = "run " + std::to_string(n++) + "\n" + body; // nothing to reuse
        state.ResumeTiming();
        console.measure(log);
    }
    state.SetLabel("both measures, laid out from scratch");
}
BENCHMARK(BM_MeasureLog10kLines_Fresh)->Unit(benchmark::kMillisecond);

/// A whole log console pass: both measures, a window, a scroll view and the label of the log.
void BM_LogConsolePass10kLines(benchmark::State& state) {
    Console console(consoleConfig());
    const std::string log = makeLog(10000);
    // Draws the console from onGui, so the benchmark can time whole engine frames. It only borrows
    // the console and the log, and both must outlive the frames that are run.
    struct Pass : Component {
        Console* console = nullptr;
        const std::string* log = nullptr;
        // The window place and the scroll offset are kept between passes, because beginWindow and
        // beginScrollView take the current value and return the one to use next.
        GuiRect position{640, 360, 1270, 360};
        // Starts 4000 down the log, so the visible part lies inside the text and not at its top.
        glm::vec2 scroll{0.0f, 4000.0f};
        void onGui() override {
            Gui& gui = engine().gui();
            const float width = gui.textMaxWidth(*log, console->style);
            const float height = gui.textHeight(*log, width);
            position = gui.beginWindow(100, position);
            gui.button({0, 0, 127, 36}, "X");
            // The view takes the 324 left of the window's 360 below the 36 high button. The
            // content has the full measured size, so the scroll range covers the whole log.
            scroll = gui.beginScrollView({0, 36, 1270, 324}, scroll, {0, 0, width, height});
            gui.label({0, 0, width, height}, *log, console->style);
            gui.endScrollView();
            gui.endWindow();
        }
    };
    auto& pass = console.engine.scenes().activeScene().createObject("console").addComponent<Pass>();
    // Both pointers must be set before the first frame, since onGui uses them without a test.
    pass.console = &console;
    pass.log = &log;
    // One frame outside the timing takes the first layout of the log out of the result.
    console.engine.frame();
    for (auto _ : state) console.engine.frame();
    state.SetLabel("one frame with the console open, scrolled into the log");
}
BENCHMARK(BM_LogConsolePass10kLines)->Unit(benchmark::kMicrosecond);

} // namespace
