// The pure steps of the lifts, chains and shuttles, case by case.

#include <gtest/gtest.h>

#include "mechanisms/controllerRope2.h"
#include "mechanisms/moveGround.h"
#include "mechanisms/xich.h"
#include "tests/support/Steps.h"

namespace game {
namespace {

using testing::kFrame;

// A step moves the sprite by 0.005 and the collider by 0.01, and the sprite alone decides when the
// limit is reached. From 4.999 the sum 5.004 is past 5, so the sprite is cut to 5 and the collider
// jumps from 3.0 to 8.2. Shortening mirrors this: 0.352 would become 0.347, so the pair lands on
// 0.35 and 1.0.
TEST(ChainSteps, StepByAFixedAmountAndSnapAtTheLimits) {
    struct Case {
        const char* what;
        ChainSize from;
        bool shortening;
        ChainSize to;
        bool stopped;
    };
    const Case cases[] = {
        {"lengthening: the collider grows twice as fast", {1.0f, 2.3f}, false, {1.005f, 2.31f}, false},
        {"lengthening past the limit: the collider is set to 8.2 whatever", {4.999f, 3.0f}, false, {5.0f, 8.2f}, true},
        {"lengthening exactly onto the limit", {4.995f, 9.3f}, false, {5.0f, 8.2f}, true},
        {"lengthening from the limit: snapped back at once", {5.0f, 8.2f}, false, {5.0f, 8.2f}, true},
        {"shortening: the collider shrinks twice as fast", {2.0f, 4.0f}, true, {1.995f, 3.99f}, false},
        {"shortening from less than a step above the limit", {0.352f, 1.5f}, true, {0.35f, 1.0f}, true},
        {"shortening from the limit: snapped back at once", {0.35f, 1.0f}, true, {0.35f, 1.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChainStep step = stepChain(c.from, c.shortening);
        // The tolerance is far below the 0.005 step, so a skipped or doubled step fails while
        // float rounding passes.
        EXPECT_NEAR(step.size.sprite, c.to.sprite, 1e-5f);
        EXPECT_NEAR(step.size.collider, c.to.collider, 1e-5f);
        EXPECT_EQ(step.stopped, c.stopped);
    }
}

// Three cases end with 0 left, so the time alone cannot tell a held plate from a freed one; the
// release flag does. One frame less one frame is exactly 0 and still holds, while the next step
// from 0 goes negative, is clamped back to 0 and releases.
TEST(HoldTimer, CountsDownByTheFrameTimeAndReleasesBelowZero) {
    struct Case {
        const char* what;
        float t, frameTime;
        float left;
        bool release;
    };
    const Case cases[] = {
        {"a frame off a full hold", 3.0f, kFrame, 3.0f - kFrame, false},
        {"down to exactly 0: held one frame more", kFrame, kFrame, 0.0f, false},
        {"below 0: held at 0 and released", 0.01f, kFrame, 0.0f, true},
        {"nothing left at level start: released at once", 0.0f, kFrame, 0.0f, true},
        {"time stands still: the hold waits", 1.0f, 0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HoldStep step = countDown(c.t, c.frameTime);
        EXPECT_NEAR(step.t, c.left, 1e-6f);
        EXPECT_EQ(step.release, c.release);
    }
}

// Reaching an end picks the other one, and anywhere else the heading passes through unchanged. The
// offsets 5e-6 and 2e-5 bracket the 1e-5 reach. With both ends on one point, the first check picks
// Second and the later one overrules it with First.
TEST(Shuttle, TurnsAtEitherEndAndKeepsItsHeadingBetween) {
    const glm::vec3 a{0.0f, 0.0f, 0.0f};
    const glm::vec3 b{4.0f, 0.0f, 0.0f};
    using E = ShuttleEnd;
    struct Case {
        const char* what;
        glm::vec3 at, pos1, pos2;
        // The heading goes into the call and next is the expected answer.
        E heading, next;
    };
    const Case cases[] = {
        {"on the first end: off to the second", a, a, b, E::First, E::Second},
        {"on the second end: back to the first", b, a, b, E::Second, E::First},
        {"on the way", {2.0f, 0.0f, 0.0f}, a, b, E::Second, E::Second},
        {"within 1e-5 of an end counts as on it", {0.0f, 5e-6f, 0.0f}, a, b, E::First, E::Second},
        {"2e-5 off it does not", {0.0f, 2e-5f, 0.0f}, a, b, E::First, E::First},
        {"the depth counts too", {0.0f, 0.0f, 1.0f}, a, b, E::First, E::First},
        {"both ends on one point: the second is checked last", a, a, a, E::First, E::First},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nextEnd(c.at, c.heading, c.pos1, c.pos2), c.next);
    }
}

} // namespace
} // namespace game
