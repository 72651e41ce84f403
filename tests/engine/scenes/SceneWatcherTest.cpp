/*
 * Tests reloading a scene when its files change on disk, and the list of files that counts as
 * belonging to a scene. The dependency test works on files in memory. The others copy the game's
 * assets to a temporary folder, start the game on that copy with a watcher, edit files there and
 * run frames until the watcher reacts. Reloads are counted from the log, and a refused save is
 * read from the watcher's problem text. Each edit must come after the watcher has seen the
 * unchanged files, which is why frames run between a load and the next edit.
 */
#include "engine/scenes/SceneWatcher.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/Camera.h"
#include "engine/scenes/FileProvider.h"
#include "tests/support/Playground.h"

namespace engine {
namespace {

// References are resolved from the folder of the file that holds them: `../tilesets/crates.tsj`
// inside `scenes/box.tj` becomes `tilesets/crates.tsj`. The box is used twice but listed once, the
// door is found inside a nested group, and the box's own tileset comes after both templates.
TEST(SceneFileDependenciesTest, TheSceneThenItsTilesetsAndTemplatesWithTheirTilesetsEachOnce) {
    MemoryFiles files;
    files.add("scenes/levels/a.tmj", R"({"tilesets": [{"firstgid": 1, "source": "../../tilesets/stone.tsj"}],
        "layers": [{"type": "objectgroup", "objects": [{"template": "../box.tj"}, {"template": "../box.tj"}]},
                   {"type": "group", "layers": [{"type": "objectgroup", "objects": [{"template": "door.tj"}]}]}]})");
    files.add("scenes/box.tj", R"({"type": "template", "tileset": {"firstgid": 1, "source": "../tilesets/crates.tsj"}})");
    files.add("scenes/levels/door.tj", R"({"type": "template", "object": {}})");
    EXPECT_EQ(sceneFileDependencies(files, "scenes/levels/a.tmj"),
              (std::vector<std::string>{"scenes/levels/a.tmj", "tilesets/stone.tsj", "scenes/box.tj",
                                        "scenes/levels/door.tj", "tilesets/crates.tsj"}));
    // A scene that does not parse still lists itself, so there remains a file to watch for its
    // repair.
    files.add("scenes/broken.tmj", "{ not json");
    EXPECT_EQ(sceneFileDependencies(files, "scenes/broken.tmj"), std::vector<std::string>{"scenes/broken.tmj"});
}

std::filesystem::path copyOfTheAssets() {
    // The process id keeps test programs running side by side out of each other's copy. The
    // removal below clears a folder left by an earlier run, so that no edited file survives into
    // this one.
    const auto dir = std::filesystem::temp_directory_path() / ("emberfrost_watch_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(EMBERFROST_ASSET_DIR, dir, std::filesystem::copy_options::recursive);
    return dir;
}

EngineConfig onCopy(const std::filesystem::path& dir) {
    EngineConfig c = game::testing::headlessConfig();
    c.assetDir = dir;
    return c;
}

/// A level being edited on disk while the game runs it with --watch.
class SceneWatcherTest : public game::testing::Playground {
protected:
    // The copy is made while the base class's argument is evaluated, so the files are in place
    // before the game starts on them.
    SceneWatcherTest() : Playground(onCopy(copyOfTheAssets())) {}
    void SetUp() override {
        Playground::SetUp();
        watcher_ = &watchScenes(engine);
        load("play/win");
        frames(40); // the watcher has looked once
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string read(const std::string& file) {
        std::ifstream in(dir_ / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // new text is complete on disk before the next frame runs.
    void write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
    /// Replaces the first `from` in the file.
    void edit(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = read(file);
        const auto at = text.find(from);
        // A failed ASSERT leaves only this helper: the file stays unwritten, but the calling test
        // carries on.
        ASSERT_NE(at, std::string::npos) << from;
        write(file, text.replace(at, from.size(), to));
    }
    // Counts over the whole log, so the number grows through a test; a second reload is awaited as
    // 2, not as 1.
    int reloads() {
        int n = 0;
        for (const std::string& line : engine.log().lines()) n += line.find("changed: reloading") != std::string::npos;
        return n;
    }
    Camera& camera() { return *Camera::main(engine); }

    // Taken from the running engine's configuration, so the helpers edit the very folder the game
    // reads.
    const std::filesystem::path dir_ = engine.config().assetDir;
    SceneWatcher* watcher_ = nullptr;
    const std::string level_ = "scenes/play/win.tmj";
};

TEST_F(SceneWatcherTest, ASavedChangeReloadsTheSceneWithTheCameraKept) {
    const float x = position("diamond1").x;
    const glm::vec3 start = camera().transform().position();
    // This moves the view by about 9.8 units, well over the 5 checked at the end, so a camera put
    // back at its start could not pass.
    camera().transform().setPosition({start.x + 9.0f, start.y + 4.0f, start.z}); // looking elsewhere
    edit(level_, R"("x": 384)", R"("x": 448)"); // the first diamond, two tiles on
    glm::vec3 before = camera().transform().position();
    ASSERT_TRUE(framesUntil(60, [&] {
        // On the frame that reloads, `before` is left alone and so keeps the position from the
        // frame just before it.
        if (reloads() == 1) return true;
        before = camera().transform().position();
        return false;
    }));
    // Kept where it was at the reload: within the one frame's follow step since `before`, and
    // nowhere near where the scene file starts it.
    EXPECT_LT(glm::distance(camera().transform().position(), before), 0.5f) << "the view does not jump";
    EXPECT_GT(glm::distance(camera().transform().position(), start), 5.0f);
    EXPECT_GT(position("diamond1").x, x);
    EXPECT_TRUE(watcher_->problem().empty());
}

TEST_F(SceneWatcherTest, ABrokenSaveKeepsTheLastGoodSceneAndSaysWhyUntilFixed) {
    const std::string good = read(level_);
    place("fire", {3.0f, 2.0f});
    // The first bad save is valid JSON with an unknown class and the second is cut off in the
    // middle, so both kinds of failure must leave the running scene alone.
    edit(level_, R"("type": "IceCharacter")", R"("type": "NoSuchThing")");
    frames(40);
    EXPECT_EQ(reloads(), 0);
    EXPECT_NE(watcher_->problem().find("NoSuchThing"), std::string::npos) << watcher_->problem();
    EXPECT_EQ(position("fire").x, 3.0f) << "the running scene goes on";
    write(level_, "{ \"layers\": ");
    frames(40);
    EXPECT_EQ(reloads(), 0);
    EXPECT_FALSE(watcher_->problem().empty());
    // The restored text equals what the running scene was loaded from, yet it counts as a change
    // from the broken save and gives the one expected reload.
    write(level_, good);
    ASSERT_TRUE(framesUntil(60, [&] { return reloads() == 1; }));
    EXPECT_TRUE(watcher_->problem().empty());
}

TEST_F(SceneWatcherTest, ATilesetOrATemplateItUsesCountsAsTheScene) {
    // One added space leaves the JSON's meaning as it was, so the changed file alone must be
    // enough to cause a reload.
    edit("tilesets/stone.tsj", "{", "{ ");
    ASSERT_TRUE(framesUntil(60, [&] { return reloads() == 1; })) << "the tileset";
    load("test/features");
    frames(40);
    edit("scenes/test/box.tj", R"("name": "box")", R"("name": "crate")");
    ASSERT_TRUE(framesUntil(60, [&] { return reloads() == 2; })) << "the template";
    // The new name comes from the template, so finding the object shows that the reload read the
    // template again.
    EXPECT_NO_THROW(object("crate"));
}

} // namespace
} // namespace engine
