// The game's own scene checks, on a real level with its camera bounds changed.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scenes/FileProvider.h"
#include "engine/scenes/SceneChecker.h"
#include "game/GameSetup.h"
#include "tests/assets/AssetFiles.h"
#include "tests/support/HeadlessEngine.h"

namespace game {
namespace {


TEST(LevelChecksTest, CharactersStartClearOfTheButtonsWithTheCameraAtItsLowest) {
    engine::Engine engine{testing::headlessConfig()};
    engine.log().setEchoToStderr(false);
    install(engine);
    struct Case {
        float lowY;
        int problems; ///< one per character standing behind the buttons
    } cases[] = {
        {5.625f, 0},        // the level as made: both stand on the line
        {5.625f + 0.5f, 2}, // a camera that goes no lower than this would leave them behind the buttons
        {5.625f - 3.0f, 0},
    };
    for (const Case& c : cases) {
        nlohmann::json map =
            nlohmann::json::parse(assets_test::readText(assets_test::assetDir() / "scenes/levels/EasyModelv1.tmj"));
        for (auto& p : map["properties"]) {
            if (p["name"] == "lowY") p["value"] = c.lowY;
        }
        engine::MemoryFiles files;
        files.add("scenes/levels/level.tmj", map.dump());
        engine.scenes().setSceneList({{22, "EasyModelv1", "scenes/levels/level.tmj"}}); // a level of the game
        files.add("tilesets/stone.tsj", assets_test::readText(assets_test::assetDir() / "tilesets/stone.tsj"));
        files.add("tilesets/stone.png", assets_test::readText(assets_test::assetDir() / "tilesets/stone.png"));
        const auto report = engine::checkScenes(engine, files, {"scenes/levels/level.tmj"});
        ASSERT_EQ(report.problems.size(), static_cast<size_t>(c.problems)) << c.lowY;
        for (const std::string& p : report.problems) EXPECT_NE(p.find("floor line"), std::string::npos) << p;
        // The same file as a playground, outside the build list: not held to the line.
        engine.scenes().setSceneList({});
        EXPECT_TRUE(engine::checkScenes(engine, files, {"scenes/levels/level.tmj"}).problems.empty());
    }
}

} // namespace
} // namespace game
