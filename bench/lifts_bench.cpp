// A level of mechanisms: 20 plates (every other one with a hold timer) working 20 hanging lifts,
// 20 chains (half lengthening, half shortening) with their loads, 20 shuttling platforms, the fire
// character riding a platform and the ice character riding a chain's load; 600 frames (ten
// seconds) through the engine, headless. Per frame: the whole frame, the hook passes in which
// the mechanisms run (fixedUpdate and update, the two characters' hooks included), and the physics
// steps with their notices. Compare us_per_frame with BM_PlaygroundMinute (bench/characters_bench.cpp).

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scenes/Prefabs.h"
#include "engine/ui/Slider.h"
#include "game/GameSetup.h"
#include "level/InputManager.h"
#include "mechanisms/controllerRope.h"
#include "mechanisms/controllerRope2.h"
#include "mechanisms/moveGround.h"
#include "mechanisms/xich.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr int kEach = 20;

/// Where the time of a frame goes, summed over the run.
struct Phases {
    double hooks = 0.0;   // seconds in the fixedUpdate and update passes
    double physics = 0.0; // seconds in the physics steps and their notices
};

/// Stamps the passes of a frame. The engine calls each pass's hooks in the order the components
/// were made, so one clock made before the level and one made after it bracket every pass.
class PhaseClock : public engine::Component {
public:
    PhaseClock(Phases& phases, bool first, Clock::time_point& mark, bool& stepping)
        : phases_(&phases), first_(first), mark_(&mark), stepping_(&stepping) {}
    void fixedUpdate() override {
        const Clock::time_point now = Clock::now();
        if (first_) {
            endStep(now);
            *mark_ = now;
        } else {
            phases_->hooks += seconds(now - *mark_);
            *mark_ = now;
            *stepping_ = true;
        }
    }
    void update() override {
        const Clock::time_point now = Clock::now();
        if (first_) {
            endStep(now);
            *mark_ = now;
        } else {
            phases_->hooks += seconds(now - *mark_);
        }
    }

private:
    static double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
    void endStep(Clock::time_point now) {
        if (!*stepping_) return;
        phases_->physics += seconds(now - *mark_);
        *stepping_ = false;
    }
    Phases* phases_;
    bool first_;
    Clock::time_point* mark_;
    bool* stepping_;
};

engine::GameObject& spawn(engine::Scene& scene, const char* cls, const std::string& name, glm::vec2 at,
                          glm::vec2 size = {0.0f, 0.0f}) {
    engine::PrefabContext context(scene);
    context.className = cls;
    context.name = name;
    context.position = at;
    context.size = size;
    engine::GameObject* root = (*engine::Prefabs::find(cls))(context);
    root->setName(name);
    root->transform().setPosition({at, 0.0f});
    return *root;
}

engine::GameObject& point(engine::Scene& scene, glm::vec2 at) {
    engine::GameObject& o = scene.createObject("point");
    o.transform().setPosition({at, 0.0f});
    return o;
}

template <class Plate>
void link(Plate& plate, engine::GameObject& rope, engine::GameObject& rest, engine::GameObject& pressed) {
    plate.Rope = rope.ref();
    plate.pos1 = rest.ref();
    plate.pos2 = pressed.ref();
}

void buildLevel(engine::Scene& scene, Phases& phases, Clock::time_point& mark, bool& stepping) {
    scene.createObject("clock").addComponent<PhaseClock>(phases, true, mark, stepping);
    engine::GameObject& floor = scene.createObject("floor");
    floor.transform().setPosition({100.0f, -0.5f, 0.0f});
    floor.addComponent<engine::BoxCollider2D>().setSize({220.0f, 1.0f});
    for (int i = 0; i < kEach; ++i) {
        const float x = 5.0f + 10.0f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        engine::GameObject& lift = spawn(scene, "HangingPlatform", "lift" + n, {x + 2.0f, 1.25f}, {2.0f, 0.5f});
        engine::GameObject& rest = point(scene, {x + 2.0f, 1.25f});
        engine::GameObject& up = point(scene, {x + 2.0f, 4.25f});
        if (i % 2 == 0) {
            link(*spawn(scene, "RopePlate", "plate" + n, {x, 0.125f}, {1.5f, 0.25f}).getComponent<game::controllerRope>(),
                 lift, rest, up);
        } else {
            auto& plate = *spawn(scene, "RopePlate2", "plate" + n, {x, 0.125f}, {1.5f, 0.25f})
                               .getComponent<game::controllerRope2>();
            link(plate, lift, rest, up);
            engine::GameObject& bar = spawn(scene, "TimerBar", "bar" + n, {x, 1.5f});
            plate.deNut = bar.ref();
            plate.timeSlider = engine::refTo(bar.getComponentInChildren<engine::Slider>());
            plate.timeOpen = 1.0f;
        }
        // Lengthening chains start short and shortening ones long, so that none reaches its limit
        // (which would stop them all) within the run.
        const bool shortening = i % 2 == 1;
        const float length = shortening ? 4.5f : 1.0f;
        engine::GameObject& chain = spawn(scene, "Chain", "chain" + n, {x + 5.0f, 9.0f - 0.5f * (length + 0.625f)},
                                          {1.75f, length + 0.625f});
        chain.getComponentInChildren<game::xich>()->xichlen = shortening;
        auto& shuttle = *spawn(scene, "MovingPlatform", "shuttle" + n, {x + 7.5f, 2.5f}, {2.0f, 0.375f})
                             .getComponent<game::moveGround>();
        shuttle.pos1 = point(scene, {x + 6.5f, 2.5f}).ref();
        shuttle.pos2 = point(scene, {x + 8.5f, 2.5f}).ref();
    }
    // Riding from the start: the fire character on the first shuttle, the ice character on the
    // first chain's load (its slab's top 18/64 below the head, at the chain's end).
    spawn(scene, "FireCharacter", "fire", {12.5f, 2.5f + 0.1875f + 0.61f});
    spawn(scene, "IceCharacter", "ice", {10.0f, 9.0f - 1.0f - 18.0f / 64.0f + 0.61f});
    scene.createObject("clock").addComponent<PhaseClock>(phases, false, mark, stepping);
}

void BM_MechanismLevel(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    Phases phases;
    Clock::time_point mark;
    bool stepping = false;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine e(config);
        e.log().setEchoToStderr(false);
        game::install(e);
        e.scenes().registerScene("bench-lifts", [&](engine::Scene& scene, const engine::SceneEntry&, std::string&) {
            buildLevel(scene, phases, mark, stepping);
            return true;
        });
        if (!e.scenes().loadNow(*e.scenes().findEntry("bench-lifts"))) {
            state.SkipWithError("the level did not load");
            return;
        }
        e.frame(); // wake and start
        game::xich::len = true;
        const float liftStart = e.find("lift0")->transform().position().y;
        std::vector<game::controllerRope2*> timers;
        for (const auto& o : e.scenes().activeScene().objects()) {
            if (auto* plate = o->getComponent<game::controllerRope2>()) timers.push_back(plate);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            // Every plate pressed for two seconds in four: the shared ones by their class-wide
            // flag, the timer plates each by its own.
            const bool pressed = (frame / 120) % 2 == 0;
            game::controllerRope::down2 = pressed;
            for (game::controllerRope2* plate : timers) plate->down1 = pressed;
            e.frame();
        }
        state.PauseTiming();
        if (e.find("lift0")->transform().position().y == liftStart || !game::xich::len ||
            e.find("fire")->transform().parent() != &e.find("shuttle0")->transform()) {
            state.SkipWithError("the mechanisms did not run, or the fire character fell off its shuttle");
        }
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["us_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hooks_us"] = phases.hooks * 1e6 / frames;
    state.counters["physics_us"] = phases.physics * 1e6 / frames;
}
BENCHMARK(BM_MechanismLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
