/*
 * Checks how a JSON description becomes an animator controller: defaults filled in, names resolved
 * to indices, events sorted, and faults reported with the place they were found. Parsing and
 * loading both return a pointer that is null on failure and put the reason in the caller's error
 * string. One test reads a full document, a parameterized one runs through broken documents, and
 * the last goes through real files to check the cache and the file errors.
 */
#include "engine/anim/AnimatorController.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

TEST(AnimatorControllerTest, ParsesClipsStatesAndTransitions) {
    // The gaps are deliberate: walk gives no length, lists its events out of order and has tracks
    // without a target, and Empty has no clip. The assertions below check what the parser makes of
    // most of these.
    const json doc = json::parse(R"({
        "parameters": {"isRun": false, "isDie": true},
        "defaultState": "Idle",
        "clips": {
            "walk": {
                "loop": true,
                "tracks": [
                    {"target": "body/arm", "property": "position", "keys": [[0, [1, 2]], [0.4, [3, 4, 5]]]},
                    {"property": "scale", "keys": [[0, [2, 3]]]},
                    {"property": "color", "keys": [[0, [1, 0.5, 0.25]]]},
                    {"target": "head", "property": "sprite", "keys": [[0, "a.svg"], [0.2, "b.svg"]]}
                ],
                "events": [{"time": 0.6, "name": "late"}, {"time": 0.1, "name": "early"}]
            },
            "stand": {"length": 2}
        },
        "states": {"Idle": {"clip": "stand"}, "Walk": {"clip": "walk", "speed": 1.5}, "Empty": {}},
        "transitions": [
            {"from": "Idle", "to": "Walk", "when": {"isRun": true, "isDie": false}},
            {"from": "*", "to": "Empty", "exitTime": true}
        ]
    })");
    // Must be an ASSERT, as everything after it dereferences the result.
    std::string error;
    const auto c = parseAnimatorController(doc, error);
    ASSERT_TRUE(c) << error;

    EXPECT_EQ(c->parameters.size(), 2u);
    EXPECT_TRUE(c->parameters[static_cast<std::size_t>(c->findParameter("isDie"))].defaultValue);
    // States, clips and parameters refer to each other by signed index into the controller's
    // vectors, which explains the casts throughout.
    EXPECT_EQ(c->states[static_cast<std::size_t>(c->defaultState)].name, "Idle");

    const AnimatorState& walkState = c->states[static_cast<std::size_t>(c->findState("Walk"))];
    EXPECT_DOUBLE_EQ(walkState.speed, 1.5);
    const AnimationClip& walk = c->clips[static_cast<std::size_t>(walkState.clip)];
    // The length defaults to the last key or event; events come sorted by time.
    EXPECT_DOUBLE_EQ(walk.length, 0.6);
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_EQ(walk.events[0].name, "early");
    // Short vectors: z of a position is 0, z of a scale is 1, alpha is 1.
    EXPECT_EQ(walk.tracks[0].target, "body/arm");
    // The key gave only x and y; z and the fourth component are filled in, so [1, 2] becomes (1,
    // 2, 0, 1).
    EXPECT_EQ(walk.tracks[0].keys[0].value, glm::vec4(1, 2, 0, 1));
    EXPECT_EQ(walk.tracks[1].keys[0].value, glm::vec4(2, 3, 1, 1));
    EXPECT_EQ(walk.tracks[2].keys[0].value, glm::vec4(1, 0.5f, 0.25f, 1));
    // A sprite track keeps its keys in sprites, apart from the numeric keys of the other
    // properties.
    ASSERT_EQ(walk.tracks[3].sprites.size(), 2u);
    EXPECT_EQ(walk.tracks[3].sprites[1].sprite, "b.svg");

    // A state may do without a clip. Code that indexes clips with this value has to check for -1
    // first.
    EXPECT_EQ(c->states[static_cast<std::size_t>(c->findState("Empty"))].clip, -1);
    ASSERT_EQ(c->transitions.size(), 2u);
    EXPECT_EQ(c->transitions[0].conditions.size(), 2u);
    // The "*" is stored as a marker in place of a state index, so from cannot be used as an index
    // unchecked.
    EXPECT_EQ(c->transitions[1].from, AnimatorTransition::kAnyState);
    EXPECT_TRUE(c->transitions[1].exitTime);
}

// One faulty document and a piece of the message it must produce.
struct BrokenCase {
    const char* doc;
    const char* where; ///< the error must name this place
};

class BrokenControllerTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenControllerTest, ReportsWhereAndWhat) {
    std::string error;
    // The document itself must be well-formed JSON, because json::parse throws before the
    // controller parser is reached.
    EXPECT_FALSE(parseAnimatorController(json::parse(GetParam().doc), error));
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
}

// Keep a new case to one fault, or the message may name the other. Indices in a path count from 0:
// keys at 0.5 and then 0.1 are reported at keys[1]. The rotations -3e38 and 3e38 each fit a float,
// but their difference, 6e38, does not, so the limit of a million also keeps blending finite. A
// looping clip with no length, keys or events has nothing to wrap at. An explicit length of 0.5 is
// refused when an event lies at 1. The name "*" is reserved for transitions from any state.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenControllerTest,
    ::testing::Values(
        BrokenCase{R"([1, 2])", "(top)"},
        BrokenCase{R"({"defaultState": "A"})", "states"},
        BrokenCase{R"({"states": {"A": {}}})", "defaultState"},
        BrokenCase{R"({"states": {"A": {}}, "defaultState": "B"})", "defaultState: no state named 'B'"},
        BrokenCase{R"({"states": {"A": {"clip": "nope"}}, "defaultState": "A"})", "states.A.clip"},
        BrokenCase{R"({"states": {"A": {"speed": -1}}, "defaultState": "A"})", "states.A.speed"},
        BrokenCase{R"({"states": {"A": {}}, "defaultState": "A", "extra": 1})", "extra: unknown field"},
        BrokenCase{R"({"parameters": {"p": 1}, "states": {"A": {}}, "defaultState": "A"})", "parameters.p"},
        BrokenCase{R"({"clips": {"c": {"tracks": [{"property": "colour", "keys": [[0, [1, 1, 1]]]}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.tracks[0].property: unknown property 'colour'"},
        BrokenCase{R"({"clips": {"c": {"tracks": [{"property": "position", "keys": [[0.5, [0, 0]], [0.1, [1, 1]]]}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.tracks[0].keys[1]: keys must be in time order"},
        BrokenCase{R"({"clips": {"c": {"tracks": [{"property": "position", "keys": [[0, [1]]]}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.tracks[0].keys[0].value"},
        // Finite as a double, not as a float: a pose would become infinite (found by the fuzzer).
        BrokenCase{R"({"clips": {"c": {"tracks": [{"property": "color", "keys": [[0, [1, 7.7e71, 1]]]}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.tracks[0].keys[0].value[1]: expected a number from -1000000 to 1000000"},
        BrokenCase{R"({"clips": {"c": {"tracks": [{"property": "rotation", "keys": [[0, -3e38], [1, 3e38]]}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.tracks[0].keys[0].value: expected a number from"},
        BrokenCase{R"({"clips": {"c": {"tracks": [{"property": "rotation", "keys": []}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.tracks[0].keys"},
        BrokenCase{R"({"clips": {"c": {"events": [{"time": -1, "name": "e"}]}}, "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.events[0].time"},
        BrokenCase{R"({"clips": {"c": {"loop": true}}, "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c: a looping clip needs a length"},
        BrokenCase{R"({"clips": {"c": {"length": 0.5, "events": [{"time": 1, "name": "e"}]}},
                      "states": {"A": {}}, "defaultState": "A"})",
                   "clips.c.length"},
        BrokenCase{R"({"states": {"A": {}}, "defaultState": "A", "transitions": [{"from": "A", "to": "Z"}]})",
                   "transitions[0].to"},
        BrokenCase{R"({"states": {"A": {}}, "defaultState": "A", "transitions": [{"from": "A", "to": "A", "when": {"x": true}}]})",
                   "transitions[0].when.x: no parameter named 'x'"},
        BrokenCase{R"({"states": {"*": {}}, "defaultState": "*"})", "states.*"}));

TEST(AnimatorControllerTest, LoadsFilesOnceAndReportsUnreadableOnes) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "anim_controller_load";
    std::filesystem::create_directories(dir);
    const auto good = dir / "good.json";
    const auto bad = dir / "bad.json";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the loader opens the file.
    std::ofstream(good) << R"({"states": {"A": {}}, "defaultState": "A"})";
    std::ofstream(bad) << R"({"states": )";

    std::string error;
    const auto first = loadAnimatorController(good, error);
    ASSERT_TRUE(first) << error;
    // Cached by path: the file is not read again.
    std::ofstream(good) << "garbage";
    // The same pointer proves a cache hit, since reading the garbage would have failed. The extra
    // "." shows that the path is normalized before it is looked up.
    EXPECT_EQ(loadAnimatorController(dir / "." / "good.json", error), first);

    // Broken JSON has to come back as null with a message; an exception escaping the loader would
    // fail the test here.
    EXPECT_FALSE(loadAnimatorController(bad, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_FALSE(loadAnimatorController(dir / "missing.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

} // namespace
} // namespace engine
