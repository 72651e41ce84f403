#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/scenes/SceneChecker.h"
#include "tests/engine/scenes/MapFixture.h"
#include "tests/support/RunBinary.h"

namespace engine::testmaps {
namespace {

using nlohmann::json;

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
        for (const auto& o : s.objects()) {
            if (o->getComponent<Probe>()) return;
        }
        problems.push_back("no probe");
    });
    const SceneCheckReport report =
        checkScenes(engine, files, {"scenes/unset.tmj", "scenes/set.tmj", "scenes/broken.tmj", "scenes/empty.tmj"});
    SceneChecks::remove("one probe");
    EXPECT_EQ(report.scenes, 4);
    EXPECT_EQ(report.problems, (std::vector<std::string>{
                                   "scenes/unset.tmj: object 1 'probe': field 'Probe.marker' must be set",
                                   "scenes/broken.tmj: not valid JSON at line 1, column 2: syntax error while "
                                   "parsing object key - unexpected end of input; expected string literal",
                                   "scenes/empty.tmj: one probe: no probe",
                               }));
}

using game::testing::runGame;

TEST(SceneCheckCommandTest, ExitCodeAndSummary) {
    // Every scene of the game's own list passes.
    auto [code, output] = runGame("--check-scenes");
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("no problems"), std::string::npos) << output;

    const auto dir = std::filesystem::temp_directory_path() / "emberfrost_check_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.tmj") << makeMap({objectLayer({object(4, "ghost", "NoSuchClass", 0, 0)})}).dump();
    std::ofstream(dir / "good.tmj") << makeMap(json::array()).dump();
    std::tie(code, output) = runGame("--check-scenes " + (dir / "good.tmj").string() + " " + (dir / "bad.tmj").string());
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find((dir / "bad.tmj").string() + ": object 4 'ghost': unknown class 'NoSuchClass'"), std::string::npos)
        << output;
    EXPECT_NE(output.find("checked 2 scene(s): 1 problem(s)"), std::string::npos) << output;
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine::testmaps
