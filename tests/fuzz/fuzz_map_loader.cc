// libFuzzer target over the scene-file loader: the map, an external tileset and an object
// template, all from one input (see FuzzInput.h), through an in-memory file table.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scenes/MapLoader.h"
#include "level/pieces/Pieces.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

engine::Engine& sharedEngine() {
    static engine::Engine* engine = [] {
        engine::EngineConfig config;
        config.headless = true;
        auto* e = new engine::Engine(config);
        e->log().setEchoToStderr(false);
        game::registerPieces(); // real prefabs, so that objects of known classes get built too
        return e;
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = sharedEngine();
    const engine::MemoryFiles files =
        engine::fuzzinput::split(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Scene scene(engine, -1, "fuzz");
    (void)engine::loadMap(scene, files, engine::fuzzinput::kMapPath);
    return 0;
}
