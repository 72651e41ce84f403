/*
 * Chooses levels of the real game for benchmarks and supplies the configuration and input to run
 * them. shippedLevels installs the game on a short-lived headless engine and copies entries from
 * its scene list; busiestLevel ranks these by the objects in their files.
 */
#include "bench/Levels.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/GameSetup.h"

namespace bench {

namespace {

std::size_t objectCount(const std::string& file) {
    std::ifstream in(std::string(EMBERFROST_ASSET_DIR) + "/" + file);
    // With exceptions off, a missing or broken file gives a discarded value, which is not an
    // object, so the count is 0.
    const nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    std::size_t count = 0;
    if (!map.is_object() || !map.contains("layers")) return count;
    for (const auto& layer : map["layers"]) {
        if (layer.contains("objects")) count += layer["objects"].size();
    }
    return count;
}

} // namespace

std::vector<engine::SceneEntry> shippedLevels() {
    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    engine::Engine e(config);
    e.log().setEchoToStderr(false);
    game::install(e);
    std::vector<engine::SceneEntry> levels;
    for (const engine::SceneEntry& entry : e.scenes().sceneList()) {
        if (entry.buildIndex >= 2) levels.push_back(entry);
    }
    return levels;
}

engine::SceneEntry busiestLevel() {
    engine::SceneEntry busiest;
    std::size_t most = 0;
    for (const engine::SceneEntry& level : shippedLevels()) {
        // The name test accepts the first level even when it has no objects. On a tie the earlier
        // level stays.
        if (const std::size_t n = objectCount(level.file); n > most || busiest.name.empty()) {
            most = n;
            busiest = level;
        }
    }
    return busiest;
}

engine::EngineConfig softwareConfig(bool headless, const std::string& dataDir, const std::string& cacheDir) {
    engine::EngineConfig config;
    config.headless = headless;
    config.display.window = false;
    config.display.software = true;
    config.assetDir = EMBERFROST_ASSET_DIR;
    config.dataDir = dataDir;
    config.cacheDir = cacheDir;
    return config;
}

bool haveDisplay() {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as unset.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || (video && *video);
}

std::function<void(engine::Input&)> walkBackAndForth() {
    // The counter lives in the returned function, so each call here starts a new cycle. Frames 0
    // to 39 hold Right, 40 to 79 hold Left, and Up is down for frame 20 alone.
    return [frame = 0L](engine::Input& input) mutable {
        const long phase = frame++ % 80;
        input.keyEvent("Right", phase < 40);
        input.keyEvent("Left", phase >= 40);
        input.keyEvent("Up", phase == 20);
    };
}

} // namespace bench
