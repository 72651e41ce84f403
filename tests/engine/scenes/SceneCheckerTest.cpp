/*
 * Tests the scene checker, first called directly on maps held in memory and then through the
 * game's `--check-scenes` command. The direct tests build small maps, hand their paths to the
 * checker with the fixture's engine, and compare the collected problems, each prefixed with the
 * path of its scene. The command tests write maps to a temporary folder, run the game as a
 * separate program and judge it by exit code and printed text. Added checks live in a registry
 * shared by the whole process, so a test that adds one has to remove it again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/scenes/SceneChecker.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/scenes/MapFixture.h"
#include "tests/support/RunBinary.h"

namespace engine::testmaps {
namespace {

using nlohmann::json;

// The marker property refers to an object by id: value 2 is the `TestMarker` object placed beside
// the probe. Without the property the map still loads, but the probe's required field stays unset.
json probeMap(bool withMarker) {
    json probeProps = json::array();
    if (withMarker) probeProps.push_back({{"name", "marker"}, {"type", "object"}, {"value", 2}});
    return makeMap({objectLayer({object(1, "probe", "TestProbe", 0, 0, probeProps), object(2, "m", "TestMarker", 0, 0)})});
}

TEST_F(MapTest, CheckerReportsLoaderErrorsRequiredFieldsAndAddedChecks) {
    files.add("scenes/unset.tmj", probeMap(false).dump());
    files.add("scenes/set.tmj", probeMap(true).dump());
    files.add("scenes/broken.tmj", "{");
    files.add("scenes/empty.tmj", makeMap(json::array()).dump());
    // A game-side rule: every level holds a probe.
    SceneChecks::add("one probe", [](const Scene& s, std::vector<std::string>& problems) {
        // Returning without adding to `problems` is how a check passes. The lambda falls through
        // to the message only after no object turned out to have a probe.
        for (const auto& o : s.objects()) {
            if (o->getComponent<Probe>()) return;
        }
        problems.push_back("no probe");
    });
    const SceneCheckReport report =
        checkScenes(engine, files, {"scenes/unset.tmj", "scenes/set.tmj", "scenes/broken.tmj", "scenes/empty.tmj"});
    // Left registered, the rule would also run in later tests of this process, where maps without
    // a probe are expected to give no problems.
    SceneChecks::remove("one probe");
    // The scene that cannot be parsed still counts as checked. It yields only its syntax error and
    // no "no probe" line, while the empty map loads and so reaches the added rule.
    EXPECT_EQ(report.scenes, 4);
    EXPECT_EQ(report.problems, (std::vector<std::string>{
                                   "scenes/unset.tmj: object 1 'probe': field 'Probe.marker' must be set",
                                   "scenes/broken.tmj: not valid JSON at line 1, column 2: syntax error while "
                                   "parsing object key - unexpected end of input; expected string literal",
                                   "scenes/empty.tmj: one probe: no probe",
                               }));
}

TEST_F(MapTest, CheckerRefusesWhatLoadsButCannotPlayAsMeant) {
    // Makes an empty map with a one-tile tileset embedded in it. The image name is relative to the
    // map's folder, so `good.svg` in `scenes/case.tmj` means `scenes/good.svg`.
    auto withImage = [](const std::string& image) {
        return makeMap(json::array(), {{{"firstgid", 1}, {"name", "t"}, {"tilewidth", 32}, {"tileheight", 32},
                                        {"tilecount", 1}, {"columns", 1}, {"image", image}}});
    };
    files.add("scenes/good.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32"/></svg>)");
    files.add("scenes/broken.png", "not a png at all");
    // The expected position is the object's centre in world units with y up. The 320 pixel map
    // spans 5 units, so 64 pixels make one. At x = -100 a 32 pixel object has its centre at -84,
    // and -84 / 64 = -1.3125. At y = 32 the centre is 48 pixels down, and 5 - 48 / 64 = 4.25. The
    // size limit includes its bound: 1 by 1 passes, while 64 by 0.5 fails on its height alone.
    const struct {
        const char* what;
        json map;
        const char* problem; // "": none
    } cases[] = {
        {"inside, a pixel and more", makeMap({objectLayer({object(1, "box", "", 288, 288, {}, 1, 1)})}), ""},
        {"a speck", makeMap({objectLayer({object(1, "speck", "", 32, 32, {}, 0.001, 0.001)})}),
         "object 1 'speck': it is 0.001 by 0.001 pixels; a rectangle must be at least a pixel wide and high"},
        {"a sliver", makeMap({objectLayer({object(1, "sliver", "", 32, 32, {}, 64, 0.5)})}), "it is 64 by 0.5 pixels"},
        {"left of the map", makeMap({objectLayer({object(1, "lost", "", -100, 32)})}),
         "object 1 'lost': it is outside the map, at (-1.3125, 4.25); the map spans (0, 0) to (5, 5)"},
        {"below the map", makeMap({objectLayer({object(1, "fallen", "", 32, 400)})}), "object 1 'fallen': it is outside the map"},
        {"a good tileset image", withImage("good.svg"), ""},
        {"a missing tileset image", withImage("missing.png"),
         "tileset image: cannot read scenes/missing.png: no such file"},
        {"a broken tileset image", withImage("broken.png"),
         "tileset image: scenes/broken.png is not an image that can be drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.add("scenes/case.tmj", c.map.dump());
        const SceneCheckReport report = checkScenes(engine, files, {"scenes/case.tmj"});
        if (std::string(c.problem).empty()) {
            // GoogleTest evaluates the streamed part only when the expectation fails, so `front()`
            // is not called on an empty list.
            EXPECT_TRUE(report.problems.empty()) << report.problems.front();
            continue;
        }
        // Must be an ASSERT: the lines below index the first problem, which needs to exist.
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_NE(report.problems[0].find(c.problem), std::string::npos) << report.problems[0];
        EXPECT_TRUE(report.problems[0].starts_with("scenes/case.tmj: ")) << report.problems[0];
    }
}

using game::testing::runGame;

// Runs the command without paths first, then with one sound and one faulty map. The second run
// shows that a single bad scene is enough for exit code 1, and that the sound one is counted in
// the summary without adding a problem.
TEST(SceneCheckCommandTest, ExitCodeAndSummary) {
    // Every scene of the game's own list passes.
    auto [code, output] = runGame("--check-scenes");
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("no problems"), std::string::npos) << output;

    const testing_support::TempFolder folder;
    const std::filesystem::path& dir = folder.path();
    std::ofstream(dir / "bad.tmj") << makeMap({objectLayer({object(4, "ghost", "NoSuchClass", 0, 0)})}).dump();
    std::ofstream(dir / "good.tmj") << makeMap(json::array()).dump();
    // `std::tie` assigns to the two names bound above, because a structured binding cannot be
    // declared a second time in the same scope.
    std::tie(code, output) = runGame("--check-scenes " + (dir / "good.tmj").string() + " " + (dir / "bad.tmj").string());
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find((dir / "bad.tmj").string() + ": object 4 'ghost': unknown class 'NoSuchClass'"), std::string::npos)
        << output;
    EXPECT_NE(output.find("checked 2 scene(s): 1 problem(s)"), std::string::npos) << output;
}

TEST(SceneCheckCommandTest, AMapOutsideTheAssetFolderReadsNothingOutsideItsOwnFolder) {
    const testing_support::TempFolder folder;
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "maps");
    // The same tileset is written to both places, so the two maps differ only in the path they
    // use. As the file at `../t.tsj` does exist, the first run fails because of where the path
    // leads and not because nothing is there.
    const json tileset = {{"name", "t"}, {"tilewidth", 32}, {"tileheight", 32}, {"tilecount", 1}, {"columns", 1}};
    std::ofstream(dir / "t.tsj") << tileset.dump();       // beside the map's folder: out of reach
    std::ofstream(dir / "maps" / "t.tsj") << tileset.dump(); // in it
    std::ofstream(dir / "maps" / "escape.tmj") << makeMap(json::array(), {{{"firstgid", 1}, {"source", "../t.tsj"}}}).dump();
    std::ofstream(dir / "maps" / "beside.tmj") << makeMap(json::array(), {{{"firstgid", 1}, {"source", "t.tsj"}}}).dump();
    auto [code, output] = runGame("--check-scenes " + (dir / "maps" / "escape.tmj").string());
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find((dir / "maps" / "escape.tmj").string() + ": path '../t.tsj' leads outside the asset folder"),
              std::string::npos)
        << output;
    std::tie(code, output) = runGame("--check-scenes " + (dir / "maps" / "beside.tmj").string());
    EXPECT_EQ(code, 0) << output;
}

} // namespace
} // namespace engine::testmaps
