/*
 * Checks how an animator runs over time: sampling keys, taking transitions, wrapping or holding
 * clips, and reporting the clip events that fall due. A playback is built from a parsed
 * controller, given parameter values and then advanced by seconds. An advance first takes a
 * transition and then moves time on, so a new state already plays in the step that enters it. Due
 * events are appended to the caller's vector, which the tests let fill up over many steps or clear
 * themselves.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

std::shared_ptr<const AnimatorController> parse(const char* text) {
    std::string error;
    auto c = parseAnimatorController(json::parse(text), error);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A bad document is reported here and yields null.
    EXPECT_TRUE(c) << error;
    return c;
}

TEST(AnimationSamplingTest, ValueKeysHoldAtTheEndsAndBlendBetween) {
    // The gaps differ, 1 s and then 0.5 s, so the blend has to be relative to the gap. Both t =
    // 1.0 and t = 1.75 lie halfway and give (5, 10, 0, 0.5); the fourth component blends too.
    const std::vector<ValueKey> keys{{0.5, glm::vec4(0)}, {1.5, glm::vec4(10, 20, 0, 1)}, {2.0, glm::vec4(0)}};
    struct Case {
        double t;
        glm::vec4 expected;
    };
    for (const Case& c : {Case{0.0, glm::vec4(0)}, Case{0.5, glm::vec4(0)}, Case{1.0, glm::vec4(5, 10, 0, 0.5f)},
                          Case{1.75, glm::vec4(5, 10, 0, 0.5f)}, Case{9.0, glm::vec4(0)}}) {
        const glm::vec4 v = sampleValue(keys, c.t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.expected[i], 1e-5f) << "t=" << c.t << " component " << i;
    }
}

TEST(AnimationSamplingTest, SpriteKeysStepWithoutBlending) {
    // A sprite takes over exactly at its key's time: 0.39 still shows "a" and 0.4 shows "b".
    // Before the first key, at 0.0, the first sprite already applies.
    const std::vector<SpriteKey> keys{{0.2, "a"}, {0.4, "b"}, {0.6, "c"}};
    struct Case {
        double t;
        const char* sprite;
    };
    for (const Case& c : {Case{0.0, "a"}, Case{0.2, "a"}, Case{0.39, "a"}, Case{0.4, "b"}, Case{0.59, "b"}, Case{5.0, "c"}}) {
        EXPECT_EQ(sampleSprite(keys, c.t), c.sprite) << "t=" << c.t;
    }
}

// A: rest; B: a half-second clip; C: a looping clip. p and q lead from A to B, r from anywhere to C,
// B goes back to A once its clip has ended.
constexpr const char* kMachine = R"({
    "parameters": {"p": false, "q": false, "r": false},
    "defaultState": "A",
    "clips": {"half": {"length": 0.5}, "spin": {"loop": true, "length": 1}},
    "states": {"A": {}, "B": {"clip": "half"}, "C": {"clip": "spin"}},
    "transitions": [
        {"from": "A", "to": "B", "when": {"p": true, "q": true}},
        {"from": "B", "to": "A", "exitTime": true},
        {"from": "*", "to": "C", "when": {"r": true}}
    ]
})";

struct TransitionCase {
    bool p, q, r;
    const char* expected;
};

class TransitionTest : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionTest, TakesTheFirstTransitionWhoseConditionsAllHold) {
    auto c = parse(kMachine);
    AnimatorPlayback playback(c);
    playback.setValue(c->findParameter("p"), GetParam().p);
    playback.setValue(c->findParameter("q"), GetParam().q);
    playback.setValue(c->findParameter("r"), GetParam().r);
    std::vector<const ClipEvent*> due;
    // One step is enough, since transitions are looked at on every advance and none of these
    // depends on time already played.
    playback.advance(0.1, due);
    EXPECT_EQ(c->states[static_cast<std::size_t>(playback.state())].name, GetParam().expected);
}

// With p, q and r all true, the A to B transition is listed first in the document, yet C is
// reached.
INSTANTIATE_TEST_SUITE_P(Cases, TransitionTest,
                         ::testing::Values(TransitionCase{false, false, false, "A"},
                                           TransitionCase{true, false, false, "A"},
                                           TransitionCase{false, true, false, "A"},
                                           TransitionCase{true, true, false, "B"},
                                           // Any-state transitions are tried first.
                                           TransitionCase{true, true, true, "C"},
                                           TransitionCase{false, false, true, "C"}));

TEST(AnimatorPlaybackTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    auto c = parse(kMachine);
    AnimatorPlayback playback(c);
    playback.setValue(c->findParameter("r"), true);
    std::vector<const ClipEvent*> due;
    // An eighth of a second is exact in binary, so ten steps add up to exactly 1.25. Because r
    // stays true, a restart on each step would leave the state time at 0.125.
    for (int i = 0; i < 10; ++i) playback.advance(0.125, due);
    EXPECT_EQ(playback.state(), c->findState("C"));
    EXPECT_DOUBLE_EQ(playback.stateTime(), 1.25);
    EXPECT_DOUBLE_EQ(playback.clipTime(), 0.25); // wrapped into its second loop
}

TEST(AnimatorPlaybackTest, ExitTimeWaitsForTheClipToEnd) {
    auto c = parse(kMachine);
    AnimatorPlayback playback(c);
    playback.setValue(c->findParameter("p"), true);
    playback.setValue(c->findParameter("q"), true);
    std::vector<const ClipEvent*> due;
    playback.advance(0.25, due); // enters B and plays 0.25 s of it
    ASSERT_EQ(playback.state(), c->findState("B"));
    // Once p is false, the return to A at the end cannot lead straight back to B.
    playback.setValue(c->findParameter("p"), false);
    // 0.25 + 0.2 = 0.45, still short of the clip's 0.5.
    playback.advance(0.2, due);
    EXPECT_EQ(playback.state(), c->findState("B"));
    EXPECT_FALSE(playback.ended());
    playback.advance(0.2, due); // reaches the end: still B this frame
    EXPECT_EQ(playback.state(), c->findState("B"));
    EXPECT_TRUE(playback.ended());
    EXPECT_DOUBLE_EQ(playback.clipTime(), 0.5); // held at the end
    // The exit is judged on the time reached by the previous step, so B lasts one step past its
    // end and even a tiny advance then leaves it.
    playback.advance(0.01, due);
    EXPECT_EQ(playback.state(), c->findState("A"));
}

// Keeps the order, so comparing the result also checks the order in which events fired.
std::vector<std::string> names(const std::vector<const ClipEvent*>& events) {
    std::vector<std::string> out;
    for (const ClipEvent* e : events) out.push_back(e->name);
    return out;
}

TEST(AnimatorPlaybackTest, EventsOfAClipThatDoesNotLoopFireOnceEach) {
    auto c = parse(R"({
        "defaultState": "Die",
        "clips": {"die": {"events": [{"time": 1, "name": "end"}, {"time": 0, "name": "start"}, {"time": 0.5, "name": "mid"}]}},
        "states": {"Die": {"clip": "die"}}
    })");
    AnimatorPlayback playback(c);
    std::vector<const ClipEvent*> due;
    // Ten seconds of a one-second clip, gathered without clearing, so an event that fired again
    // after the end would show up.
    for (int frame = 0; frame < 600; ++frame) playback.advance(1.0 / 60.0, due);
    EXPECT_EQ(names(due), (std::vector<std::string>{"start", "mid", "end"}));

    // Restarting the state plays it again from 0, events at 0 included.
    due.clear();
    playback.play(c->findState("Die"));
    EXPECT_EQ(playback.stateTime(), 0.0);
    // A step of no time still fires an event at 0 when the state has just started.
    playback.advance(0.0, due);
    EXPECT_EQ(names(due), (std::vector<std::string>{"start"}));
    // Jumps past the end in one step: mid and end come due, while start, already fired, does not
    // repeat.
    playback.advance(2.0, due);
    EXPECT_EQ(names(due), (std::vector<std::string>{"start", "mid", "end"}));
}

TEST(AnimatorPlaybackTest, LoopingClipFiresItsEndEventOncePerLoop) {
    auto c = parse(R"({
        "defaultState": "Walk",
        "clips": {"walk": {"loop": true, "length": 0.5, "events": [{"time": 0.5, "name": "step"}]}},
        "states": {"Walk": {"clip": "walk", "speed": 2}}
    })");
    // 130 frames last 2.17 s, which is 8 whole loops. Four steps of 0.375 s cover 1.5 s, or 6
    // loops, ending 1, 2, 1 and 2 loops in turn. One step of 1 s covers 4. The event sits on the
    // wrap itself, where it could easily be lost or counted twice.
    struct Case {
        double frame;
        int frames;
        std::size_t steps;
    };
    // Speed 2: a loop is a quarter of a second. Large frames that span several loops count each.
    for (const Case& k : {Case{1.0 / 60.0, 130, 8}, Case{0.375, 4, 6}, Case{1.0, 1, 4}}) {
        // A fresh playback for each case, so that the loops are counted from time 0.
        AnimatorPlayback playback(c);
        std::vector<const ClipEvent*> due;
        for (int i = 0; i < k.frames; ++i) playback.advance(k.frame, due);
        EXPECT_EQ(due.size(), k.steps) << "frames of " << k.frame << " s";
    }
}

TEST(AnimatorPlaybackTest, NothingMovesWithoutTime) {
    auto c = parse(R"({
        "defaultState": "Walk",
        "clips": {"walk": {"loop": true, "length": 0.5, "events": [{"time": 0.25, "name": "e"}]}},
        "states": {"Walk": {"clip": "walk"}}
    })");
    AnimatorPlayback playback(c);
    std::vector<const ClipEvent*> due;
    // Stops just short of the event at 0.25, so any drift during the steps of zero time could
    // bring it due.
    playback.advance(0.2, due);
    for (int i = 0; i < 100; ++i) playback.advance(0.0, due);
    EXPECT_DOUBLE_EQ(playback.stateTime(), 0.2);
    EXPECT_TRUE(due.empty());
}

} // namespace
} // namespace engine
