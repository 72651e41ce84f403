#include "engine/input/PadState.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// One frame's reading of a control: held (H), went down (D), went up (U), or nothing (-).
std::string reading(const PadState& pads, PadControl c) {
    std::string r;
    if (pads.held(c)) r += 'H';
    if (pads.wentDown(c)) r += 'D';
    if (pads.wentUp(c)) r += 'U';
    return r.empty() ? "-" : r;
}

TEST(PadStateTest, ControlsOfEveryPadMergeAndQuickTapsLastAFrame) {
    // Each step feeds events between two frames; the frame then reads the south button.
    struct Event {
        long device;
        bool down;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<Event>> frames;
        std::vector<std::string> readings;
    } cases[] = {
        {"press and hold, let go", {{{1, true}}, {}, {{1, false}}, {}}, {"HD", "H", "U", "-"}},
        {"a tap between two frames is held for one", {{{1, true}, {1, false}}, {}, {}}, {"HD", "U", "-"}},
        {"tapped, then pressed again", {{{1, true}, {1, false}}, {{1, true}}, {}}, {"HD", "HDU", "H"}},
        {"two pads: held until the last lets go",
         {{{1, true}}, {{2, true}}, {{1, false}}, {{2, false}}},
         {"HD", "H", "H", "U"}},
        {"the second pad's press does not start a new press", {{{1, true}, {2, true}}, {{2, false}}}, {"HD", "H"}},
    };
    for (const Case& c : cases) {
        PadState pads;
        std::vector<std::string> got;
        for (const auto& events : c.frames) {
            pads.beginFrame();
            for (const Event& e : events) pads.button(e.device, PadControl::South, e.down);
            got.push_back(reading(pads, PadControl::South));
        }
        EXPECT_EQ(got, c.readings) << c.what;
    }
}

TEST(PadStateTest, AfterReleaseAllAHeldButtonNeedsANewPress) {
    PadState pads;
    pads.button(1, PadControl::Start, true);
    pads.beginFrame();
    pads.releaseAll();
    EXPECT_EQ(reading(pads, PadControl::Start), "U");
    pads.beginFrame();
    pads.button(2, PadControl::Start, true); // another pad's press counts at once
    EXPECT_EQ(reading(pads, PadControl::Start), "HD");
    pads.button(2, PadControl::Start, false);
    pads.beginFrame();
    pads.beginFrame();
    EXPECT_EQ(reading(pads, PadControl::Start), "-") << "the first pad still holds it, unseen";
    pads.button(1, PadControl::Start, false);
    pads.button(1, PadControl::Start, true);
    EXPECT_EQ(reading(pads, PadControl::Start), "HD");
}

TEST(PadStateTest, TheStickPressesWithHysteresisAndAGoneDeviceLetsGo) {
    struct Step {
        float x;
        bool left;
        bool right;
    } steps[] = {
        {-0.4f, false, false}, // under the press threshold
        {-0.6f, true, false},
        {-0.35f, true, false}, // still above the release threshold
        {-0.2f, false, false},
        {0.55f, false, true},
        {-0.9f, true, false}, // straight across
    };
    PadState pads;
    for (const Step& s : steps) {
        pads.beginFrame();
        pads.axis(7, PadAxis::LeftX, s.x);
        EXPECT_EQ(pads.held(PadControl::StickLeft), s.left) << s.x;
        EXPECT_EQ(pads.held(PadControl::StickRight), s.right) << s.x;
    }
    pads.axis(7, PadAxis::LeftY, 0.8f);
    EXPECT_TRUE(pads.held(PadControl::StickDown));
    pads.beginFrame();
    pads.disconnect(7);
    EXPECT_FALSE(pads.held(PadControl::StickLeft) || pads.held(PadControl::StickDown));
    EXPECT_TRUE(pads.wentUp(PadControl::StickLeft));
}

TEST(PadStateTest, ControlNamesReadBack) {
    for (std::size_t i = 0; i < kPadControls; ++i) {
        const auto c = static_cast<PadControl>(i);
        EXPECT_EQ(padControlFromName(padControlName(c)), c);
    }
    EXPECT_FALSE(padControlFromName("south"));
    EXPECT_FALSE(padControlFromName(""));
}

} // namespace
} // namespace engine
