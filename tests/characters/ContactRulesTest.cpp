/*
 * Checks the rules that turn button flags, contact points and surface normals into decisions,
 * calling them directly with no scene or physics running. One table of contact samples goes
 * through the begin, persist and test-body classifiers, which shows where the three differ on the
 * same contact. The walking rules are then checked with positions and normals written by hand.
 */
#include <gtest/gtest.h>

#include "characters/ButtonState.h"
#include "characters/ContactRules.h"

namespace game {
namespace {

// The first argument is the previous frame's flag and the second the present one. The number of
// Held is pinned too, so reordering the enumerators fails here.
TEST(ButtonStateTest, FollowsThePressedFlagsOfTwoFrames) {
    EXPECT_EQ(deriveButtonState(false, false), ButtonState::None);
    EXPECT_EQ(deriveButtonState(false, true), ButtonState::PressedDown);
    EXPECT_EQ(deriveButtonState(true, false), ButtonState::Released);
    EXPECT_EQ(deriveButtonState(true, true), ButtonState::Held);
    EXPECT_EQ(static_cast<int>(ButtonState::Held), 3);
}

// One sample with the answer expected from each classifier; revive says whether a revive point is
// given at all, not where it lies.
struct ContactCase {
    const char* what;
    ContactSample sample;
    ContactOutcome begin;
    ContactOutcome persist;
    bool revive;
    ContactOutcome persistTestBody;
};

using O = ContactOutcome;
constexpr float Y = 1.0f; // the character's own y

// Samples are filled by position: point count, two points, normal, the character's y and its
// vertical speed. A point counts as below when its y is under 1.0. Rising matters once a contact
// persists: a single point below still lands at the beginning, then gives Nothing, yet keeps its
// revive point.
const ContactCase kCases[] = {
    {"one point below on flat ground", {1, {0, 0.5f}, {}, {0, 1}, Y, 0}, O::Land, O::Land, true, O::Land},
    {"one point below, wall normal", {1, {0.4f, 0.5f}, {}, {-1, 0}, Y, 0}, O::Wall, O::Wall, true, O::Wall},
    {"one point below, steep slope", {1, {0, 0.5f}, {}, {-0.99f, 0.14f}, Y, 0}, O::Land, O::Land, true, O::Land},
    {"one point at own height", {1, {0.4f, 1.0f}, {}, {-1, 0}, Y, 0}, O::Nothing, O::Nothing, false, O::Nothing},
    {"one point above (ceiling)", {1, {0, 1.6f}, {}, {0, -1}, Y, 0}, O::Nothing, O::Nothing, false, O::Nothing},
    {"one point below while rising", {1, {0, 0.5f}, {}, {0, 1}, Y, 2.0f}, O::Land, O::Nothing, true, O::Nothing},
    {"two points level below", {2, {-0.3f, 0.5f}, {0.3f, 0.5f}, {0, 1}, Y, 0}, O::Land, O::Land, true, O::Land},
    {"two points level above", {2, {-0.3f, 1.5f}, {0.3f, 1.5f}, {0, -1}, Y, 0}, O::Nothing, O::Nothing, false, O::Nothing},
    {"two points level while rising", {2, {-0.3f, 0.5f}, {0.3f, 0.5f}, {0, 1}, Y, 2.0f}, O::Land, O::Wall, false, O::Nothing},
    {"two points at different heights", {2, {0.4f, 0.6f}, {0.4f, 1.2f}, {-1, 0}, Y, 0}, O::Wall, O::Nothing, false, O::Wall},
    {"no points", {0, {}, {}, {}, Y, 0}, O::Nothing, O::Nothing, false, O::Nothing},
};

TEST(ContactRulesTest, ClassifiesBeginAndPersist) {
    for (const ContactCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(classifyBegin(c.sample), c.begin);
        const PersistResult persist = classifyPersist(c.sample);
        EXPECT_EQ(persist.outcome, c.persist);
        EXPECT_EQ(persist.revivePoint.has_value(), c.revive);
        if (persist.revivePoint) {
            // The revive point is one unit above the first contact point: (0, 0.5) gives (0, 1.5,
            // 0).
            EXPECT_EQ(*persist.revivePoint, glm::vec3(c.sample.p0.x, c.sample.p0.y + 1.0f, 0.0f));
        }
        EXPECT_EQ(classifyPersistTestBody(c.sample), c.persistTestBody);
    }
}

// The arguments are the walking direction, the blocking object's x and the character's x.
TEST(ContactRulesTest, WalkingIntoTheBlockingObjectIsRefused) {
    // Wall to the right: right refused, left allowed; same x counts as "to the right".
    EXPECT_TRUE(walkRefused(1.0f, 5.0f, 4.0f));
    EXPECT_FALSE(walkRefused(-1.0f, 5.0f, 4.0f));
    EXPECT_TRUE(walkRefused(1.0f, 4.0f, 4.0f));
    EXPECT_FALSE(walkRefused(-1.0f, 4.0f, 4.0f));
    EXPECT_TRUE(walkRefused(-1.0f, 3.0f, 4.0f));
}

TEST(ContactRulesTest, WalkingFollowsTheLastLandingNormalOnGround) {
    EXPECT_EQ(walkVelocity(1.0f, true, {0, 1}, 3.0f), glm::vec3(3.0f, 0.0f, 0.0f));
    const glm::vec2 slope{-0.6f, 0.8f}; // rises to the right
    // The direction along the slope is the normal turned a quarter: (-0.6, 0.8) becomes (0.8,
    // 0.6), and speed 5 makes it (4, 3). Off the ground the normal is ignored and the walk stays
    // level.
    EXPECT_EQ(walkVelocity(1.0f, true, slope, 5.0f), glm::vec3(4.0f, 3.0f, 0.0f));
    EXPECT_EQ(walkVelocity(-1.0f, false, slope, 3.0f), glm::vec3(-3.0f, 0.0f, 0.0f));
    // Before any landing the normal is (0, 0): a character on ground does not move.
    EXPECT_EQ(walkVelocity(1.0f, true, {0, 0}, 3.0f), glm::vec3(0.0f));
}

} // namespace
} // namespace game
