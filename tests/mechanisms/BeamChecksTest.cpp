// The scene checker's beam rules over small maps: each fault named by file, object and field.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/SceneChecker.h"
#include "game/GameSetup.h"
#include "tests/engine/scenes/MapFixture.h"
#include "tests/support/HeadlessEngine.h"

namespace game {
namespace {

using engine::testmaps::makeMap;
using engine::testmaps::objectLayer;
using engine::testmaps::prop;
using nlohmann::json;

// The test maps are 5 x 5 world units; these take world coordinates (y up, centres).
constexpr double kUnit = 64.0;
// Map files count y down from the top edge, so world heights are subtracted from this.
constexpr double kMapHeight = 5.0;

// A point object at a world position. For x = 1, y = 4.5 the file gets 64 pixels across and (5 -
// 4.5) * 64 = 32 down.
json point(int id, const std::string& name, const std::string& cls, double x, double y, std::vector<json> props = {}) {
    return {{"id", id},  {"name", name},  {"type", cls},       {"x", x * kUnit},        {"y", (kMapHeight - y) * kUnit},
            {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}, {"point", true},
            {"properties", std::move(props)}};
}

// Turns a world centre and size into the top left corner that the file stores. The usual pool,
// centred at (1, 1) and 2 x 1 in size, gets x = (1 - 1) * 64 = 0, y = (5 - 1 - 0.5) * 64 = 224 and
// a size of 128 x 64 pixels.
json rect(int id, const std::string& name, const std::string& cls, double x, double y, double w, double h,
          std::vector<json> props = {}) {
    return engine::testmaps::object(id, name, cls, (x - w / 2) * kUnit, (kMapHeight - y - h / 2) * kUnit, std::move(props),
                                    w * kUnit, h * kUnit);
}

// The value is the id of the other object, so it must equal the id that object was given in the
// same map.
json ref(const std::string& field, int id) { return prop(field, "object", id); }

/// A one-leg beam from (x, 4.5) straight down, cold unless `hot`; ids 1 to 3.
std::vector<json> downBeam(double x, bool hot) {
    // The beam leaves from pos2 and heads through pos1, so pos2 is the upper point and pos1 the
    // lower one. Swapping them would send it upwards, away from the pieces the cases put below.
    return {point(1, "from", "", x, 4.5), point(2, "toward", "", x, 3.5),
            point(3, "lamp", "FreezeBeam", x, 4.6, {ref("pos1", 2), ref("pos2", 1), prop("tiado", "bool", hot)})};
}

// `objects` is taken by value, so the additions go into this call's own copy. Beside downBeam they
// need ids from 4 on.
std::vector<json> with(std::vector<json> objects, std::initializer_list<json> more) {
    objects.insert(objects.end(), more.begin(), more.end());
    return objects;
}

class BeamChecks : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().setEchoToStderr(false);
        install(engine);
    }

    /// The beam rules' problems for a map holding `objects`.
    std::vector<std::string> problemsOf(const std::vector<json>& objects) {
        // Each case is stored under the same path, so the expected messages can all begin with the
        // same file name.
        files.add("scenes/b.tmj", makeMap({objectLayer(objects, "things")}).dump());
        const engine::SceneCheckReport report = engine::checkScenes(engine, files, {"scenes/b.tmj"});
        return report.problems;
    }

    engine::Engine engine{testing::headlessConfig()};
    engine::MemoryFiles files;
};

// Each row is a small map and the one beam problem it must raise, or none. Rows come in pairs or
// groups that differ by a single piece, such as a fixed gate and the same gate tied to a lever, so
// a failing row points at the condition that changed.
TEST_F(BeamChecks, EachDataRuleNamesTheFileTheObjectAndTheField) {
    struct Case {
        const char* what;
        // In the downward cases the beam runs along x = 1 and the pool covers x 0 to 2, y 0.5 to
        // 1.5, so the beam meets it unless a gate at y 2.25 to 2.75 stops it first. In the
        // sideways cases it runs along y = 4. The mirror lying flat at y 3.6 covers only 3.475 to
        // 3.725 and misses it as placed, but on end it would span 3.1 to 4.1 and catch it.
        std::vector<json> objects;
        // Searched for as part of the message, so a row may give just the piece that matters to
        // it; the first row spells out a whole line.
        const char* problem; ///< "" for none
    } cases[] = {
        {"plain water under a cold beam", with(downBeam(1.0, false), {rect(4, "pool", "Water", 1.0, 1.0, 2.0, 1.0)}),
         "scenes/b.tmj: beams: object 'things/pool': the cold beam of 'things/lamp' can reach it, so it needs a dongBang"},
        {"freezing water under a cold beam", with(downBeam(1.0, false), {rect(4, "pool", "FreezingWater", 1.0, 1.0, 2.0, 1.0)}),
         ""},
        {"plain water under a hot beam", with(downBeam(1.0, true), {rect(4, "pool", "Water", 1.0, 1.0, 2.0, 1.0)}), ""},
        {"plain snow under a hot beam", with(downBeam(1.0, true), {rect(4, "drift", "Snow", 1.0, 1.0, 2.0, 0.5)}),
         "object 'things/drift': the hot beam of 'things/lamp' can reach it, so it needs a tanBang"},
        {"melting snow under a hot beam", with(downBeam(1.0, true), {rect(4, "drift", "MeltingSnow", 1.0, 1.0, 2.0, 1.0)}),
         ""},
        {"a box can be pushed away: the water behind it is reached",
         with(downBeam(1.0, false), {rect(4, "box", "Box", 1.0, 2.5, 0.8, 0.8), rect(5, "pool", "Water", 1.0, 1.0, 2.0, 1.0)}),
         "object 'things/pool': the cold beam"},
        {"a fixed gate shields the water", with(downBeam(1.0, false), {rect(4, "wall", "Gate", 1.0, 2.5, 2.0, 0.5),
                                                                      rect(5, "pool", "Water", 1.0, 1.0, 2.0, 1.0)}),
         ""},
        {"a gate a lever moves does not",
         with(downBeam(1.0, false), {rect(4, "wall", "Gate", 1.0, 2.5, 2.0, 0.5), rect(5, "pool", "Water", 1.0, 1.0, 2.0, 1.0),
                                     rect(6, "lever", "Lever", 4.0, 0.5, 1.0, 1.0, {ref("Rope", 4)})}),
         "object 'things/pool': the cold beam"},
        {"the third leg from a mirror reaches the water",
         {point(1, "aim", "", 1.0, 3.0), rect(2, "mirror", "Mirror", 1.0, 4.0, 0.25, 1.0),
          point(3, "lamp", "BeamEmitter", 4.5, 4.5, {prop("tiaxanh", "bool", true), ref("pos13", 1)}),
          rect(4, "pool", "Water", 1.0, 1.0, 2.0, 1.0)},
         "object 'things/pool': the cold beam of 'things/lamp' can reach it"},
        {"an emitter inside a collider", {point(1, "lamp", "BeamEmitter", 2.0, 2.0), rect(2, "wall", "Gate", 2.0, 2.0, 1.0, 1.0)},
         "object 'things/lamp': field 'tia position': the first leg starts inside 'things/wall'"},
        {"a first leg origin inside a collider",
         with(downBeam(1.0, false), {rect(4, "slab", "Gate", 1.0, 4.5, 1.0, 0.5)}),
         "object 'things/lamp': field 'tialv3.pos2': the first leg starts inside 'things/slab'"},
        {"a two-line beam's origin inside a collider",
         {point(1, "from", "", 0.5, 4.0), point(2, "toward", "", 1.5, 4.0), point(5, "line", "BeamLine", 2.0, 2.0),
          point(3, "switch", "BeamSwitch", 0.5, 3.0, {ref("pos1", 2), ref("pos2", 1), ref("lr2", 5)}),
          rect(4, "slab", "Gate", 0.5, 4.0, 0.5, 0.5)},
         "object 'things/switch': field 'tia2.pos2': the first leg starts inside 'things/slab'"},
        {"a two-line beam that can meet a mirror has no second line",
         {point(1, "from", "", 0.5, 4.0), point(2, "toward", "", 1.5, 4.0),
          point(3, "switch", "BeamSwitch", 0.5, 4.0, {ref("pos1", 2), ref("pos2", 1)}),
          rect(4, "mirror", "Mirror", 3.5, 4.3, 0.25, 1.0, {}), },
         "object 'things/switch': field 'tia2.lr2': the first leg can end on the mirror 'things/mirror'"},
        {"a mirror within turning reach counts",
         {point(1, "from", "", 0.5, 4.0), point(2, "toward", "", 1.5, 4.0),
          point(3, "switch", "BeamSwitch", 0.5, 4.0, {ref("pos1", 2), ref("pos2", 1)}),
          rect(4, "mirror", "Mirror", 3.5, 3.6, 1.0, 0.25)},
         "field 'tia2.lr2'"},
        {"behind a wall it does not",
         {point(1, "from", "", 0.5, 4.0), point(2, "toward", "", 1.5, 4.0),
          point(3, "switch", "BeamSwitch", 0.5, 4.0, {ref("pos1", 2), ref("pos2", 1)}),
          rect(4, "wall", "Gate", 2.5, 4.0, 0.5, 2.0), rect(5, "mirror", "Mirror", 3.5, 4.0, 0.25, 1.0)},
         ""},
        {"with its second line",
         {point(1, "from", "", 0.5, 4.0), point(2, "toward", "", 1.5, 4.0), point(5, "line", "BeamLine", 2.0, 2.0),
          point(3, "switch", "BeamSwitch", 0.5, 4.0, {ref("pos1", 2), ref("pos2", 1), ref("lr2", 5)}),
          rect(4, "mirror", "Mirror", 3.5, 4.0, 0.25, 1.0)},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> beamProblems;
        for (const std::string& p : problemsOf(c.objects)) {
            // These bare maps may break other rules of the checker as well, so only messages from
            // the beam rules are kept.
            if (p.find(": beams: ") != std::string::npos) beamProblems.push_back(p);
        }
        if (std::string(c.problem).empty()) {
            // front() is evaluated only when the check fails, that is when the list has an
            // element.
            EXPECT_TRUE(beamProblems.empty()) << beamProblems.front();
            // A row without a problem ends here, since the checks below demand exactly one.
            continue;
        }
        // Exactly one, so a rule that reports the same fault twice, or a second rule firing on the
        // same map, fails too. It is fatal because the next line reads element 0, and it ends the
        // whole test, so later rows are not tried. Here the list can be empty when the message is
        // built, hence the guard before front().
        ASSERT_EQ(beamProblems.size(), 1u) << (beamProblems.empty() ? "none" : beamProblems.front());
        EXPECT_NE(beamProblems[0].find(c.problem), std::string::npos) << beamProblems[0];
    }
}

} // namespace
} // namespace game
