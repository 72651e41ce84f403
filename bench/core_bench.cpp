// Engine-core costs: the per-frame overhead of the component loop, and saving preferences.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace {

/// Does nothing, but does it in the hooks a typical gameplay component uses.
class Idle : public engine::Component {
public:
    void fixedUpdate() override { benchmark::ClobberMemory(); }
    void update() override { benchmark::ClobberMemory(); }
};

/// Uses every per-frame hook: the cost when no hook can be skipped.
class Busy : public Idle {
public:
    void lateUpdate() override { benchmark::ClobberMemory(); }
    void onGui() override { benchmark::ClobberMemory(); }
    void endOfFrame() override { benchmark::ClobberMemory(); }
};

/// 1,000 objects with 3 components each; the goal is at most 50 us of engine overhead a frame.
template <class C>
void BM_FrameOverhead(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    engine.log().setEchoToStderr(false);
    engine.scenes().registerScene("bench", [objects](engine::Scene& scene, const engine::SceneEntry&, std::string&) {
        for (int i = 0; i < objects; ++i) {
            engine::GameObject& o = scene.createObject("object " + std::to_string(i));
            for (int c = 0; c < 3; ++c) o.addComponent<C>();
        }
        return true;
    });
    engine.scenes().loadNow({-1, "bench", ""});
    engine.frame(); // the starts
    for (auto _ : state) engine.frame();
    state.counters["components"] = objects * 3;
}
BENCHMARK(BM_FrameOverhead<Idle>)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOverhead<Busy>)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Spawns an object every frame and destroys the one before: the hook lists are rebuilt twice a
/// frame, the worst case for the cache.
class Spawner : public engine::Component {
public:
    void update() override {
        if (last_) scene().destroy(*last_);
        engine::GameObject& o = scene().createObject("spawned");
        o.addComponent<Idle>();
        last_ = o.ref();
    }

private:
    engine::Ref<engine::GameObject> last_;
};

void BM_FrameOverheadWithSpawns(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    engine.log().setEchoToStderr(false);
    engine::Scene& scene = engine.scenes().activeScene();
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& o = scene.createObject("object " + std::to_string(i));
        for (int c = 0; c < 3; ++c) o.addComponent<Idle>();
    }
    scene.createObject("spawner").addComponent<Spawner>();
    engine.frame();
    for (auto _ : state) engine.frame();
}
BENCHMARK(BM_FrameOverheadWithSpawns)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A fresh folder for the preference benchmarks, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "emberfrost-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void fill(engine::Preferences& prefs, int keys) {
    for (int i = 0; i < keys; ++i) prefs.setInt("level " + std::to_string(i) + " stars", i);
}

/// A flush of 100 keys: temporary, fsync, backup link, rename, folder fsync.
void BM_PrefsFlush(benchmark::State& state) {
    BenchFolder folder;
    engine::Log log;
    log.setEchoToStderr(false);
    engine::Preferences prefs(log);
    prefs.open(folder.path() / "prefs.txt");
    fill(prefs, static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        prefs.setInt("saveScence", ++round); // something changed, so the flush writes
        if (!prefs.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_PrefsFlush)->Arg(100)->Unit(benchmark::kMicrosecond);

/// Opening a store of 100 keys: read, checksum, parse.
void BM_PrefsReload(benchmark::State& state) {
    BenchFolder folder;
    engine::Log log;
    log.setEchoToStderr(false);
    const auto file = folder.path() / "prefs.txt";
    {
        engine::Preferences prefs(log);
        prefs.open(file);
        fill(prefs, static_cast<int>(state.range(0)));
        prefs.flush();
    }
    for (auto _ : state) {
        engine::Preferences prefs(log);
        prefs.open(file);
        benchmark::DoNotOptimize(prefs.all().size());
    }
}
BENCHMARK(BM_PrefsReload)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
