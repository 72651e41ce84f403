// Scene-file loading: a 120×40-tile level with 150 objects, as the game loads it (goal: at most
// 10 ms a load), and the terrain outline tracing on its own. Costs that must grow linearly with
// the input: starting a scene whose terrain is all separate regions (a checkerboard: each tile
// its own loop of walls and floors) and reading JSON arrays of many values.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"
#include "engine/scenes/MapLoader.h"
#include "engine/scenes/TerrainOutline.h"
#include "level/pieces/Pieces.h"

namespace {

using nlohmann::json;

constexpr int kWidth = 120;
constexpr int kHeight = 40;
constexpr int kTile = 32;

// Global ids of stone tiles (local id + 1, docs/art.md).
constexpr std::uint32_t kFill = 1, kTop = 3, kWallBlock = 7, kSlopeRight = 17, kSlopeLeft = 18, kPlank = 30;

/// Ground with basins, walls, hills of slopes both ways, floating ledges.
std::vector<std::uint32_t> levelCells() {
    std::vector<std::uint32_t> cells(kWidth * kHeight, 0);
    auto put = [&](int col, int row, std::uint32_t gid) { cells[static_cast<std::size_t>(row * kWidth + col)] = gid; };
    for (int col = 0; col < kWidth; ++col) {
        for (int row = 34; row < kHeight; ++row) put(col, row, row == 34 ? kTop : kFill);
        if (col < 2 || col >= kWidth - 2) {
            for (int row = 0; row < 34; ++row) put(col, row, kFill);
        }
    }
    for (int col = 8; col + 6 < kWidth - 2; col += 14) {
        put(col, 33, kSlopeRight); // a slope up,
        for (int c = 1; c <= 3; ++c) put(col + c, 33, kTop);
        put(col + 4, 33, kSlopeLeft); // and down again
        for (int c = 7; c <= 10; ++c) {    // a basin
            put(col + c, 34, 0);
            put(col + c, 35, 0);
        }
        for (int c = 0; c < 5; ++c) put(col + c, 24 - (col / 14) % 6, kPlank | 0x80000000u); // a mirrored ledge
    }
    return cells;
}

json levelObjects() {
    json objects = json::array();
    const char* classes[] = {"Box", "Water", "Snow", "FirePool", "BlackPool", ""};
    for (int i = 0; i < 150; ++i) {
        const int id = i + 1;
        const std::string cls = classes[i % 6];
        json o = {{"id", id}, {"name", "object" + std::to_string(id)}, {"type", cls},
                  {"x", (4 + (i * 7) % (kWidth - 8)) * kTile}, {"y", (10 + i % 20) * kTile},
                  {"width", 2 * kTile}, {"height", kTile}, {"rotation", 0}, {"visible", true}};
        o["properties"] = json::array({{{"name", "layer"}, {"type", "int"}, {"value", i % 4}}});
        if (cls.empty()) o["properties"].push_back({{"name", "parent"}, {"type", "object"}, {"value", id - 1}});
        objects.push_back(std::move(o));
    }
    return objects;
}

struct Level {
    engine::MemoryFiles files;
    Level() {
        json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", kWidth},
                    {"height", kHeight}, {"tilewidth", kTile}, {"tileheight", kTile},
                    {"tilesets", {{{"firstgid", 1}, {"source", "../tilesets/stone.tsj"}}}},
                    {"properties", {{{"name", "lowX"}, {"type", "float"}, {"value", 4.0}}}}};
        std::vector<std::uint32_t> back(kWidth * kHeight, 0);
        for (int i = 0; i < kWidth * 20; ++i) back[static_cast<std::size_t>(i + kWidth * 10)] = kWallBlock;
        const json noCollision = {{{"name", "collision"}, {"type", "bool"}, {"value", false}}};
        map["layers"] = {{{"type", "tilelayer"}, {"name", "back"}, {"width", kWidth}, {"height", kHeight}, {"data", back},
                          {"properties", noCollision}},
                         {{"type", "tilelayer"}, {"name", "ground"}, {"width", kWidth}, {"height", kHeight}, {"data", levelCells()}},
                         {{"type", "objectgroup"}, {"name", "pieces"}, {"objects", levelObjects()}}};
        files.add("scenes/level.tmj", map.dump());
        std::string error;
        files.add("tilesets/stone.tsj",
                  engine::DiskFiles(EMBERFROST_ASSET_DIR).read("tilesets/stone.tsj", error).value_or("{}"));
    }
};

engine::EngineConfig headless() {
    engine::EngineConfig config;
    config.headless = true;
    return config;
}

void BM_LoadLevel(benchmark::State& state) {
    engine::Engine engine(headless());
    engine.log().setEchoToStderr(false);
    game::registerPieces();
    const Level level;
    for (auto _ : state) {
        engine::Scene scene(engine, -1, "level");
        const engine::MapLoadResult result = engine::loadMap(scene, level.files, "scenes/level.tmj");
        if (!result.ok()) {
            state.SkipWithError(result.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(scene.objects().size());
    }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

void BM_TraceFullGrid(benchmark::State& state) {
    std::vector<engine::Outline> tiles;
    for (int r = 0; r < kHeight; ++r) {
        for (int c = 0; c < kWidth; ++c) {
            const double x = c * kTile, y = r * kTile;
            tiles.push_back({{x, y}, {x + kTile, y}, {x + kTile, y + kTile}, {x, y + kTile}});
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::traceOutlines(tiles));
}
BENCHMARK(BM_TraceFullGrid)->Unit(benchmark::kMillisecond);

/// A map of `width` × `height` stone tiles where every other tile is solid, like squares of one
/// colour on a chessboard: the most separate terrain regions a map of that size can have.
engine::MemoryFiles checkerboard(int width, int height) {
    std::vector<std::uint32_t> cells(static_cast<std::size_t>(width * height), 0);
    for (int row = 0; row < height; ++row) {
        for (int col = (row % 2); col < width; col += 2) cells[static_cast<std::size_t>(row * width + col)] = kFill;
    }
    const json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", width},
                      {"height", height}, {"tilewidth", kTile}, {"tileheight", kTile},
                      {"tilesets", {{{"firstgid", 1}, {"source", "../tilesets/stone.tsj"}}}},
                      {"layers", {{{"type", "tilelayer"}, {"name", "ground"}, {"width", width}, {"height", height},
                                   {"data", cells}}}}};
    engine::MemoryFiles files;
    files.add("scenes/board.tmj", map.dump());
    std::string error;
    files.add("tilesets/stone.tsj", engine::DiskFiles(EMBERFROST_ASSET_DIR).read("tilesets/stone.tsj", error).value_or("{}"));
    return files;
}

/// A checkerboard of 144×48 tiles times the argument on each side, as a player meets it: loaded,
/// started (colliders into the physics world), played for two frames (the first physics step
/// comes in the second), and left for an empty scene.
void BM_PlayCheckerboard(benchmark::State& state) {
    engine::Engine engine(headless());
    engine.log().setEchoToStderr(false);
    const int scale = static_cast<int>(state.range(0));
    const engine::MemoryFiles files = checkerboard(144 * scale, 48 * scale);
    engine.scenes().registerScene("board", [&files](engine::Scene& scene, const engine::SceneEntry&, std::string& error) {
        const engine::MapLoadResult result = engine::loadMap(scene, files, "scenes/board.tmj");
        error = result.message();
        return result.ok();
    });
    engine.scenes().registerScene("empty", [](engine::Scene&, const engine::SceneEntry&, std::string&) { return true; });
    for (auto _ : state) {
        if (!engine.scenes().loadNow(*engine.scenes().findEntry("board"))) {
            state.SkipWithError("the board does not load");
            break;
        }
        engine.frame();
        engine.frame();
        engine.scenes().loadNow(*engine.scenes().findEntry("empty"));
    }
}
BENCHMARK(BM_PlayCheckerboard)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// Reading a JSON array of empty objects, the argument in thousands.
void BM_ReadJsonArray(benchmark::State& state) {
    std::string text = "[";
    for (long i = 0; i < state.range(0) * 1000; ++i) text += i ? ",{}" : "{}";
    text += "]";
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(engine::parseJsonLimited(text, error));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadJsonArray)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
