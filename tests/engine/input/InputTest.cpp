#include "engine/input/Input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// What the game sees of one key over a run of frames: "d" went down, "h" held, "u" went up,
/// "-" nothing; the events before each frame are given as a string of 'v' (down) and '^' (up).
std::string watch(const std::vector<std::string>& eventsBeforeEachFrame) {
    Input input;
    std::string seen;
    for (const std::string& events : eventsBeforeEachFrame) {
        input.beginFrame();
        for (char e : events) input.keyEvent("Up", e == 'v');
        std::string frame;
        if (input.getKeyDown("Up")) frame += 'd';
        if (input.getKey("Up")) frame += 'h';
        if (input.getKeyUp("Up")) frame += 'u';
        seen += (frame.empty() ? "-" : frame) + " ";
    }
    return seen;
}

TEST(InputTest, AKeyTappedBetweenTwoFramesIsHeldForOneFrame) {
    struct Case {
        const char* what;
        std::vector<std::string> events;
        const char* seen;
    } cases[] = {
        {"a held key", {"v", "", "^", ""}, "dh h u - "},
        {"a tap within one frame", {"v^", "", ""}, "dh u - "},
        {"two taps in a row", {"v^", "v^", ""}, "dh dhu u "},
        {"a tap, then held", {"v^", "v", "", "^"}, "dh dhu h u "},
        {"down, up and down again: still held", {"v^v", "", "^"}, "dh h u "},
        {"lifted and tapped again in one frame", {"v", "^v^", ""}, "dh dhu u "},
        {"a release of a key never pressed", {"^", ""}, "- - "},
    };
    for (const Case& c : cases) EXPECT_EQ(watch(c.events), c.seen) << c.what;
}

TEST(InputTest, ReleasingEverythingLiftsATapAtOnce) {
    Input input;
    input.beginFrame();
    input.keyEvent("Left", true);
    input.keyEvent("Left", false);
    input.keyEvent("Right", true);
    input.releaseAll();
    EXPECT_FALSE(input.getKey("Left"));
    EXPECT_FALSE(input.getKey("Right"));
    EXPECT_TRUE(input.getKeyUp("Right"));
    input.beginFrame();
    EXPECT_FALSE(input.getKey("Left")) << "no tap comes back after the focus was lost";
    EXPECT_FALSE(input.getKeyUp("Left"));
}

TEST(InputTest, AFramesKeyEventsAreWhatReachedTheStateTheFocusLossIncluded) {
    Input input;
    const int right = Input::keycodeFromName("Right");
    EXPECT_EQ(Input::keyName(right), "Right");
    input.beginFrame();
    input.keyEvent("Right", true);
    input.releaseAll();
    input.setPlayerInputBlocked(true);
    input.keyEvent("Left", true); // withheld from the state
    const std::vector<KeyEvent>& events = input.keyEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].keycode == right && events[0].down);
    EXPECT_TRUE(events[1].keycode == right && !events[1].down) << "the focus loss let the key go";
    input.beginFrame();
    EXPECT_TRUE(input.keyEvents().empty());
}

} // namespace
} // namespace engine
