/*
 * Exercises the scene catalogue from two sides: parsing its JSON text, and loading the scenes it
 * names in a running engine. The parsing tests keep their files in memory and check either the
 * split result or the message left in the error string. The engine tests use a fixture that writes
 * a real asset folder, points a headless engine at it and then installs the scene files. Loading
 * there is a request that takes effect in a later frame, so the tests run a frame before they look
 * at the active scene or the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneCatalog.h"
#include "tests/engine/scenes/MapFixture.h"

namespace engine::testmaps {
namespace {

using nlohmann::json;

TEST(SceneCatalogTest, SplitsTheBuildListFromScenesLoadedByName) {
    MemoryFiles files;
    files.add("scenes/scenes.json", R"([
        {"index": 0, "name": "splash", "file": "scenes/splash.tmj"},
        {"index": 2, "name": "lv01", "file": "scenes/lv01.tmj"},
        {"name": "test/demo", "file": "scenes/test/demo.tmj"}
    ])");
    std::string error;
    auto catalog = readSceneCatalog(files, "scenes/scenes.json", error);
    ASSERT_TRUE(catalog) << error;
    // Only entries with an index land in `list`, and the gap between 0 and 2 is kept: position 1
    // holds build index 2, so a position in the list is not a build index.
    ASSERT_EQ(catalog->list.size(), 2u);
    EXPECT_EQ(catalog->list[1].buildIndex, 2);
    EXPECT_EQ(catalog->list[1].name, "lv01");
    EXPECT_EQ(catalog->list[1].file, "scenes/lv01.tmj");
    ASSERT_EQ(catalog->extra.size(), 1u);
    // -1 marks an entry that has no index and can only be asked for by name.
    EXPECT_EQ(catalog->extra[0].buildIndex, -1);
}

TEST(SceneCatalogTest, RefusesAmbiguousOrIncompleteLists) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"index": 0})", "must be an array"},
        {R"([{"index": 0, "name": "a", "file": "a.tmj"}, {"index": 0, "name": "b", "file": "b.tmj"}])", "build index 0 is listed twice"},
        {R"([{"index": 0, "name": "a", "file": "a.tmj"}, {"name": "a", "file": "b.tmj"}])", "scene name 'a' is listed twice"},
        {R"([{"index": 1, "name": "a"}])", "'file' is missing"},
        {R"([{"index": -1, "name": "a", "file": "a.tmj"}])", "'index' must be a whole number"},
        {R"([{"name": "", "file": "a.tmj"}])", "needs a name and a file"},
    };
    // Each text breaks one rule, and only a fragment of the message is compared, so the wording
    // around it may change freely.
    for (const auto& c : cases) {
        MemoryFiles files;
        files.add("s.json", c.text);
        std::string error;
        EXPECT_FALSE(readSceneCatalog(files, "s.json", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

/// An asset folder of its own: a catalogue with a good level and a broken one.
class InstalledScenes : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestPrefabs();
        std::filesystem::create_directories(dir_ / "scenes");
        // The stream is a temporary, so it is flushed and closed at the end of the statement; the
        // text is on disk before the engine is created below.
        std::ofstream(dir_ / "scenes/scenes.json") << R"([
            {"index": 2, "name": "good", "file": "scenes/good.tmj"},
            {"name": "broken", "file": "scenes/broken.tmj"}
        ])";
        std::ofstream(dir_ / "scenes/good.tmj") << makeMap({objectLayer({object(1, "probe", "TestProbe", 0, 0)})}).dump();
        // This map is well-formed JSON and its class is known. It fails only because `speed` is
        // given as a bool where the component has a float, which puts the failure in the scene
        // loader and not in the parser.
        std::ofstream(dir_ / "scenes/broken.tmj")
            << makeMap({objectLayer({object(7, "probe", "TestProbe", 0, 0, {prop("speed", "bool", true)})})}).dump();
        EngineConfig config;
        config.headless = true;
        config.assetDir = dir_;
        engine_ = std::make_unique<Engine>(config);
        engine_->log().setEchoToStderr(false);
        installSceneFiles(*engine_);
    }
    void TearDown() override {
        // The engine goes first, so nothing of it is still running when its asset folder is
        // deleted.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    // The test's name is part of the path, so tests of this fixture do not share a folder. The
    // initializer runs while the fixture is constructed, when a current test exists to be asked
    // for its name.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("emberfrost_catalog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Engine> engine_;
};

TEST_F(InstalledScenes, ABrokenSceneIsReportedAndTheGameStaysWhereItWas) {
    ASSERT_TRUE(engine_->scenes().loadScene(2));
    engine_->frame();
    ASSERT_EQ(engine_->scenes().activeName(), "good");
    ASSERT_NE(engine_->find("probe"), nullptr);

    EXPECT_TRUE(engine_->scenes().loadScene("broken")); // requested; it fails at the end of the frame
    engine_->frame();
    EXPECT_EQ(engine_->scenes().activeName(), "good");
    EXPECT_NE(engine_->find("probe"), nullptr);
    // Both fragments must stand in the same log line, so the scene's name and the exact cause are
    // reported together.
    bool reported = false;
    for (const std::string& line : engine_->log().lines()) {
        reported |= line.find("cannot load scene 'broken'") != std::string::npos &&
                    line.find("scenes/broken.tmj: object 7 'probe': field 'speed': expects float, the property is a bool") !=
                        std::string::npos;
    }
    EXPECT_TRUE(reported);
}

} // namespace
} // namespace engine::testmaps
