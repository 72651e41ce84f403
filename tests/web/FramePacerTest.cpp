#include "web/FramePacer.h"

#include <gtest/gtest.h>

namespace {

/// Game frames run in `seconds` of display frames at `hz`, with `jitterMs` alternating either way.
int gameFrames(double hz, double seconds, double jitterMs = 0.0) {
    FramePacer pacer;
    int ran = 0;
    const int frames = static_cast<int>(hz * seconds);
    for (int i = 0; i < frames; ++i) {
        const double jitter = (i % 2 == 0 ? jitterMs : -jitterMs);
        if (pacer.due(1000.0 + i * 1000.0 / hz + jitter)) ++ran;
    }
    return ran;
}

TEST(FramePacerTest, RunsAboutSixtyGameFramesASecondOnAnyDisplay) {
    struct Case {
        double hz;
        double jitterMs;
        int low, high; // game frames in 10 s
    };
    const Case cases[] = {
        {60, 0.0, 600, 600},  // every display frame
        {60, 1.5, 600, 600},  // a frame a little early is still taken
        {120, 0.0, 600, 600}, // every other one
        {144, 0.0, 570, 610},
        {90, 0.0, 570, 610},
        {30, 0.0, 300, 300},  // a slow display: every frame, the game measures the longer delta
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hz) + " Hz");
        const int ran = gameFrames(c.hz, 10.0, c.jitterMs);
        EXPECT_GE(ran, c.low);
        EXPECT_LE(ran, c.high);
    }
}

TEST(FramePacerTest, AfterAPauseRunsOnceInsteadOfCatchingUp) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.due(0.0));
    EXPECT_FALSE(pacer.due(5.0));
    EXPECT_TRUE(pacer.due(5000.0)); // a hidden tab comes back
    EXPECT_FALSE(pacer.due(5001.0));
    EXPECT_FALSE(pacer.due(5010.0));
    EXPECT_TRUE(pacer.due(5016.7));
}

} // namespace
