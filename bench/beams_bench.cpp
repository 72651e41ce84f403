// The light-beam mechanisms of a busy level, side by side with the bare ray queries they make, in
// one run: 10 four-leg emitters (a box and two mirrors each, every frame all four legs), 10
// two-line emitters (both lines), 10 one-leg emitters (each freezing water, a freeze always under
// way), their 10 beam controllers and 10 freezes, over a level-sized world of 300 terrain tiles.
//
//   BM_BeamMechanisms  one frame of the mechanisms' updates, no physics step   per_frame
//   BM_BareRays        the same 70 ray queries straight to the physics world   per_frame
//
// Goal: the mechanisms within 1.5 times the bare rays, and under 20 µs a frame. The set-up checks
// that every emitter reaches its last leg, so that a build that casts fewer rays cannot look fast.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "mechanisms/BeamRay.h"
#include "mechanisms/Motion.h"
#include "mechanisms/TiaController.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "mechanisms/tialv3.h"

namespace {

constexpr int kEach = 10;
constexpr float kSpacing = 20.0f;

/// A level built in code with the mechanisms' components on plain objects.
class BeamLevel {
public:
    BeamLevel() {
        engine::EngineConfig config;
        config.headless = true;
        engine_ = std::make_unique<engine::Engine>(config);
        engine_->log().setEchoToStderr(false);
        terrain();
        for (int i = 0; i < kEach; ++i) {
            const float x = 10.0f + kSpacing * static_cast<float>(i);
            fourLegs(x);
            twoLines(x);
            oneLeg(x + 8.0f);
        }
        engine_->frame(); // wake and start everything
        verify();
    }

    void updateMechanisms() {
        for (engine::Component* c : mechanisms_) c->update();
    }
    engine::PhysicsWorld& physics() { return engine_->physics(); }

    /// Every ray the mechanisms make in a frame, recorded from their own traces.
    std::vector<std::pair<glm::vec2, glm::vec2>> rays() {
        std::vector<std::pair<glm::vec2, glm::vec2>> out;
        auto record = [this, &out](glm::vec2 origin, glm::vec2 direction) {
            out.emplace_back(origin, direction);
            return game::BeamRay{physics()}(origin, direction);
        };
        for (game::tia* e : four_) {
            game::TiaLegs legs = e->legs;
            const game::TiaAims aims{e->huongChieu, game::aimAt(e->pos12), game::aimAt(e->pos13), game::aimAt(e->pos14)};
            game::traceTia(legs, e->transform().position(), aims, record);
        }
        for (game::tia2* e : two_) {
            game::Tia2Legs legs = e->legs;
            const game::Tia2Aims aims{game::aimAt(e->pos2), game::aimAt(e->pos1), game::aimAt(e->pos3), true};
            game::traceTia2(legs, e->transform().position(), aims, record);
        }
        for (game::tialv3* e : one_) {
            game::Tialv3Legs legs = e->legs;
            game::traceTialv3(legs, e->transform().position(), game::aimAt(e->pos2), game::aimAt(e->pos1), record);
        }
        return out;
    }

private:
    engine::GameObject& at(const std::string& name, glm::vec2 p, const char* tag = nullptr) {
        engine::GameObject& o = engine_->scenes().activeScene().createObject(name);
        o.transform().setPosition({p.x, p.y, 0.0f});
        if (tag) o.setTag(tag);
        return o;
    }
    engine::GameObject& solid(const std::string& name, glm::vec2 p, glm::vec2 size, const char* tag = nullptr,
                              bool trigger = false) {
        engine::GameObject& o = at(name, p, tag);
        auto& box = o.addComponent<engine::BoxCollider2D>();
        box.setSize(size);
        box.setTrigger(trigger);
        return o;
    }
    void terrain() {
        for (int i = 0; i < 240; ++i) solid("floor", {0.25f + 0.5f * static_cast<float>(i), 1.25f}, {0.5f, 0.5f});
        for (int i = 0; i < 30; ++i) {
            solid("wall", {-0.25f, 1.75f + 0.5f * static_cast<float>(i)}, {0.5f, 0.5f});
            solid("wall", {220.25f, 1.75f + 0.5f * static_cast<float>(i)}, {0.5f, 0.5f});
        }
    }
    /// The four-leg playground's layout: box, a flat mirror above it, an upright one to the left
    /// (held upright by its beam controller), the target below.
    void fourLegs(float x) {
        engine::GameObject& emitter = at("tia", {x, 2.0f});
        emitter.addComponent<engine::LineRenderer>();
        auto& beam = emitter.addComponent<game::tia>();
        solid("box", {x + 2.5f, 1.95f}, {0.875f, 0.875f}, "box");
        solid("mirror1", {x + 3.0f, 5.5f}, {1.0f, 0.25f}, "guong", true);
        engine::GameObject& mirror2 = solid("mirror2", {x - 1.5f, 5.7f}, {0.25f, 1.0f}, "guong", true);
        solid("target", {x + 1.0f, 3.5f}, {0.75f, 0.75f}, "pos", true);
        beam.pos12 = at("aim12", {x + 3.0f, 5.5f}).ref();
        beam.pos13 = at("aim13", {x - 1.5f, 5.275f}).ref();
        beam.pos14 = at("aim14", {x + 1.0f, 3.5f}).ref();
        beam.Rope = at("gate", {x + 6.0f, 3.0f}).ref();
        beam.pos1 = at("closed", {x + 6.0f, 3.0f}).ref();
        beam.pos2 = at("open", {x + 6.0f, 6.0f}).ref();
        engine::GameObject& rail = at("rail", {x - 6.0f, 2.0f});
        engine::GameObject& block = engine_->scenes().activeScene().createObject("block", &rail.transform());
        auto& controller = block.addComponent<game::TiaController>();
        controller.guong = mirror2.ref();
        four_.push_back(&beam);
        mechanisms_.push_back(&beam);
        mechanisms_.push_back(&controller);
    }
    /// A two-line emitter high up: its first leg meets an upright mirror, its second line a chain.
    void twoLines(float x) {
        engine::GameObject& emitter = at("tia2", {x, 9.0f});
        emitter.addComponent<engine::LineRenderer>();
        auto& beam = emitter.addComponent<game::tia2>();
        solid("mirror", {x + 5.0f, 9.3f}, {0.25f, 1.0f}, "guong", true);
        solid("chain", {x + 2.0f, 12.0f}, {0.5f, 2.0f}, "xich");
        engine::GameObject& second = at("line2", {x, 0.0f});
        beam.lr2 = engine::refTo(&second.addComponent<engine::LineRenderer>());
        beam.pos2 = at("from", {x, 9.0f}).ref();
        beam.pos1 = at("toward", {x + 1.0f, 9.0f}).ref();
        beam.pos3 = at("aim", {x + 2.0f, 12.0f}).ref();
        beam.Rope3 = at("gate", {x + 9.0f, 3.0f}).ref();
        beam.posR5 = at("closed", {x + 9.0f, 3.0f}).ref();
        beam.posR6 = at("open", {x + 9.0f, 6.0f}).ref();
        two_.push_back(&beam);
        mechanisms_.push_back(&beam);
    }
    /// A cold one-leg emitter over water whose freeze never ends in the run.
    void oneLeg(float x) {
        engine::GameObject& emitter = at("tialv3", {x, 4.6f});
        emitter.addComponent<engine::LineRenderer>();
        auto& beam = emitter.addComponent<game::tialv3>();
        beam.pos2 = at("from", {x, 4.5f}).ref();
        beam.pos1 = at("toward", {x, 3.5f}).ref();
        engine::GameObject& water = solid("water", {x, 1.75f}, {2.0f, 0.5f}, "watter", true);
        auto& freeze = water.addComponent<game::dongBang>();
        freeze.snow = at("ice", {x, 1.75f}).ref();
        freeze.snowScaleMax = 1e9f;
        one_.push_back(&beam);
        mechanisms_.push_back(&beam);
        mechanisms_.push_back(&freeze);
    }
    void verify() {
        updateMechanisms();
        bool ok = true;
        for (const game::tia* e : four_) ok = ok && e->legs.move && e->legs.points[4].x != 0.0f;
        for (const game::tia2* e : two_) ok = ok && e->legs.ler2 && e->legs.move3;
        for (const game::tialv3* e : one_) ok = ok && e->legs.lr[1].y > 1.9f && e->legs.lr[1].y < 2.1f;
        if (!ok || rays().size() != static_cast<std::size_t>(kEach * 7)) {
            std::fprintf(stderr, "the beam level does not reach every leg\n");
            std::abort();
        }
    }

    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::Component*> mechanisms_;
    std::vector<game::tia*> four_;
    std::vector<game::tia2*> two_;
    std::vector<game::tialv3*> one_;
};

BeamLevel& level() {
    static BeamLevel built;
    return built;
}

void BM_BeamMechanisms(benchmark::State& state) {
    BeamLevel& l = level();
    for (auto _ : state) l.updateMechanisms();
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BeamMechanisms)->Unit(benchmark::kMicrosecond);

void BM_BareRays(benchmark::State& state) {
    BeamLevel& l = level();
    const auto rays = l.rays();
    engine::PhysicsWorld& world = l.physics();
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays) benchmark::DoNotOptimize(world.raycast(origin, direction));
    }
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rays"] = static_cast<double>(rays.size());
}
BENCHMARK(BM_BareRays)->Unit(benchmark::kMicrosecond);

} // namespace
