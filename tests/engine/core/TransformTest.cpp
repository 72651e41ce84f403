/*
 * Checks how a Transform combines local values with its ancestors into a world placement, and how
 * re-parenting and version counting behave. Each test builds a small hierarchy in the active scene
 * and compares vectors or matrices within 1e-4. The kParents table feeds the tests that must hold
 * for mirrored and scaled parents too, and composed() rebuilds a world matrix from position,
 * rotation and lossy scale as an independent check on localToWorld().
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using TransformTest = testing_support::EngineTest;

// Positive angles turn +x towards +y, so 90 degrees takes (1, 0) to (0, 1).
glm::quat aboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

void expectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void expectNear(const glm::mat4& actual, const glm::mat4& expected, const std::string& what) {
    // glm stores matrices by column, so the first index is the column and the second the row; the
    // failure text uses the same order.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(actual[c][r], expected[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
    }
}

/// The world matrix that position, rotation and lossy scale describe; equal to localToWorld()
/// whenever the hierarchy has no shear.
glm::mat4 composed(const Transform& t) {
    // Applies from right to left: a point is scaled first, then turned, then moved. Any other
    // order would describe a different placement.
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::toMat4(t.rotation()) *
           glm::scale(glm::mat4(1.0f), t.lossyScale());
}

// One parent setup: local position, turn about Z in degrees and local scale, with a label that
// shows up in failure messages.
struct Placement {
    const char* what;
    glm::vec3 position;
    float degrees;
    glm::vec3 scale;
};

// Parents the game meets: moved, turned, scaled, and mirrored (a character facing left).
const Placement kParents[] = {
    {"identity", {0, 0, 0}, 0, {1, 1, 1}},
    {"moved and turned", {10, 5, 0}, 90, {1, 1, 1}},
    {"uniformly scaled", {-3, 2, 1}, 30, {2, 2, 1}},
    {"stretched", {1, 1, 0}, 0, {2, 0.5f, 1}},
    {"mirrored", {4, 0, 0}, 0, {-1, 1, 1}},
    {"mirrored and turned", {4, -2, 0}, 45, {-2, 2, 1}},
    {"upside down", {0, 3, 0}, 0, {1, -1, 1}},
};

// The point (1, 0) is doubled to (2, 0), turned a quarter to (0, 2) and moved by (10, 5) to (10,
// 7). The inverse undoes these steps in reverse order.
TEST_F(TransformTest, WorldAndLocalPointsConvertBothWays) {
    GameObject& parent = scene().createObject("parent");
    parent.transform().setLocalPosition({10, 5, 0});
    parent.transform().setLocalRotation(aboutZ(90));
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = scene().createObject("child", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});

    expectNear(child.transform().position(), {10, 7, 0}, "(1,0) turned a quarter, doubled, moved");
    expectNear(parent.transform().transformPoint({1, 0, 0}), {10, 7, 0}, "transformPoint");
    expectNear(parent.transform().inverseTransformPoint({10, 7, 0}), {1, 0, 0}, "inverseTransformPoint");
    EXPECT_NEAR(child.transform().rotationZDegrees(), 90.0f, 1e-3f);
    expectNear(child.transform().lossyScale(), {2, 2, 1}, "lossyScale");

    // Worked backwards, (4, 5) less the parent's (10, 5) is (-6, 0), turned back a quarter it is
    // (0, 6), and halved it is (0, 3).
    child.transform().setPosition({4, 5, 0});
    expectNear(child.transform().localPosition(), {0, 3, 0}, "setPosition under a turned, scaled parent");
    expectNear(child.transform().position(), {4, 5, 0}, "position after setPosition");
}

TEST_F(TransformTest, WorldRotationAndScaleDescribeTheWorldMatrix) {
    for (const Placement& p : kParents) {
        GameObject& parent = scene().createObject(p.what);
        parent.transform().setLocalPosition(p.position);
        parent.transform().setLocalRotation(aboutZ(p.degrees));
        parent.transform().setLocalScale(p.scale);
        GameObject& child = scene().createObject("child", &parent.transform());
        child.transform().setLocalPosition({1, 2, 0});
        child.transform().setLocalRotation(aboutZ(30));
        // A turned child under a parent with unequal axis scales is skewed, which no rotation and
        // scale can express. Signs are ignored, since mirroring alone does not skew; of the
        // table's rows only "stretched" is skipped.
        if (std::abs(std::abs(p.scale.x) - std::abs(p.scale.y)) > 1e-6f) continue; // sheared: no exact answer
        expectNear(composed(child.transform()), child.transform().localToWorld(), p.what);

        // The angle is meant in world space. Under the parent turned by 90 degrees, the child's
        // local angle has to become -150.
        child.transform().setRotation(aboutZ(-60));
        EXPECT_NEAR(child.transform().rotationZDegrees(), -60.0f, 1e-3f) << p.what << ": setRotation";
        expectNear(composed(child.transform()), child.transform().localToWorld(), std::string(p.what) + " after setRotation");
    }
}

// The child starts as a root, so its local and world values agree. Moving it under a parent must
// rewrite the local values: below the parent at (10, 5) turned by 90 degrees, (7, -1) becomes (-6,
// 3) and the angle 30 becomes -60.
TEST_F(TransformTest, SetParentKeepsTheWorldPlacement) {
    for (const Placement& p : kParents) {
        GameObject& parent = scene().createObject(p.what);
        parent.transform().setLocalPosition(p.position);
        parent.transform().setLocalRotation(aboutZ(p.degrees));
        parent.transform().setLocalScale(p.scale);
        GameObject& child = scene().createObject("child");
        child.transform().setLocalPosition({7, -1, 0.5f});
        // The condition also matches the uniformly scaled row, and the angle expected further down
        // repeats it, so the two must be changed together.
        child.transform().setLocalRotation(aboutZ(p.scale.x == 2 ? 0 : 30)); // a turned child under a stretch shears
        child.transform().setLocalScale({1, 1, 1});
        const glm::mat4 before = child.transform().localToWorld();

        ASSERT_TRUE(child.transform().setParent(&parent.transform()));
        expectNear(child.transform().localToWorld(), before, std::string(p.what) + ": into the parent");
        EXPECT_NEAR(child.transform().rotationZDegrees(), p.scale.x == 2 ? 0.0f : 30.0f, 1e-3f) << p.what;
        expectNear(child.transform().lossyScale(), {1, 1, 1}, std::string(p.what) + ": lossyScale");

        // A null parent makes the child a root again. After the round trip its local scale must be
        // 1 on every axis, even where the parent had negative scales.
        ASSERT_TRUE(child.transform().setParent(nullptr));
        expectNear(child.transform().localToWorld(), before, std::string(p.what) + ": back out");
        expectNear(child.transform().localScale(), {1, 1, 1}, std::string(p.what) + ": local scale back out");
    }
}

// With false as the second argument the local position stays (1, 0, 0), so the child jumps to the
// parent's 10 plus 1 in the world.
TEST_F(TransformTest, SetParentWithoutKeepingWorldKeepsTheLocalValues) {
    GameObject& parent = scene().createObject("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    GameObject& child = scene().createObject("child");
    child.transform().setLocalPosition({1, 0, 0});
    ASSERT_TRUE(child.transform().setParent(&parent.transform(), false));
    expectNear(child.transform().localPosition(), {1, 0, 0}, "local");
    expectNear(child.transform().position(), {11, 0, 0}, "world");
}

// With a above b above c, taking itself or a descendant as parent would close a loop, and walks up
// or down the hierarchy would not end. A refused call returns false and leaves the hierarchy as it
// was.
TEST_F(TransformTest, RefusesToMakeAnObjectItsOwnAncestor) {
    GameObject& a = scene().createObject("a");
    GameObject& b = scene().createObject("b", &a.transform());
    GameObject& c = scene().createObject("c", &b.transform());
    EXPECT_FALSE(a.transform().setParent(&a.transform()));
    EXPECT_FALSE(a.transform().setParent(&c.transform()));
    EXPECT_FALSE(b.transform().setParent(&c.transform()));
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(c.transform().parent(), &b.transform());
    EXPECT_EQ(a.transform().find("b/c"), &c.transform());
    EXPECT_TRUE(c.transform().isChildOf(a.transform()));
    EXPECT_TRUE(c.transform().setParent(&a.transform())) << "a legal move still works";
    // Both b and c now hang directly below a.
    EXPECT_EQ(a.transform().children().size(), 2u);
    EXPECT_TRUE(b.transform().children().empty());
}

// Code that caches world values can compare version numbers instead of matrices, so a change
// anywhere up the chain must raise the number, while changes elsewhere must leave it alone.
TEST_F(TransformTest, VersionMovesWithTheWorldPlacementOnly) {
    GameObject& root = scene().createObject("root");
    GameObject& mid = scene().createObject("mid", &root.transform());
    GameObject& leaf = scene().createObject("leaf", &mid.transform());
    GameObject& sibling = scene().createObject("sibling", &root.transform());
    GameObject& other = scene().createObject("other");

    // Fixes the order used by the indexes below: 0 is leaf, 1 is sibling, 2 is other.
    auto versions = [&] {
        return std::vector<std::uint64_t>{leaf.transform().version(), sibling.transform().version(),
                                          other.transform().version()};
    };
    auto v0 = versions();
    root.transform().setLocalRotation(aboutZ(10));
    auto v1 = versions();
    EXPECT_GT(v1[0], v0[0]) << "an ancestor turned";
    EXPECT_GT(v1[1], v0[1]);
    EXPECT_EQ(v1[2], v0[2]) << "an unrelated object";

    mid.transform().setLocalScale({2, 2, 1});
    auto v2 = versions();
    EXPECT_GT(v2[0], v1[0]) << "the parent scaled";
    EXPECT_EQ(v2[1], v1[1]) << "a sibling of the parent";

    // Raises the number although setParent keeps the world placement by default.
    leaf.transform().setParent(&other.transform());
    auto v3 = versions();
    EXPECT_GT(v3[0], v2[0]) << "re-parented";
    // From here on leaf must follow its new ancestor, with numbers that continue above those it
    // had before.
    other.transform().setPosition({3, 3, 0});
    EXPECT_GT(versions()[0], v3[0]) << "the new parent moved";
}

} // namespace
} // namespace engine
