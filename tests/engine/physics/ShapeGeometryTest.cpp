/*
 * Checks the functions that turn collider settings and an object's world matrix into shapes, using
 * plain values without an engine or physics world. planarPart() takes the 2D part of a matrix,
 * poseOf() draws the body's position and angle from it, and relativeTo() gives what is left for
 * the shapes. The append functions take such a 2D transform and add their parts to the end of a
 * vector, so tests that reuse the vector clear it in between. The remaining functions straighten
 * normals and check or tidy lists of points.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

using glm::vec2;

struct PolygonCase {
    const char* name;
    std::vector<vec2> points;
    bool accepted;
};

// A component of a few ten-millionths becomes exactly 0 and the other exactly 1 or -1, so later
// code can compare normals with ==.
TEST(ShapeGeometry, NormalsWithinFloatNoiseOfAnAxisSnapToIt) {
    EXPECT_EQ(shapes::snapToAxis({0.99999994f, 1e-7f}), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(shapes::snapToAxis({-0.99999994f, -3e-7f}), glm::vec2(-1.0f, 0.0f));
    EXPECT_EQ(shapes::snapToAxis({2e-7f, 0.9999999f}), glm::vec2(0.0f, 1.0f));
    // About 0.8 degrees off the axis, far more than rounding noise, so it must come back
    // unchanged.
    const glm::vec2 steep{-0.9999f, 0.0141f}; // a real slope stays a slope
    EXPECT_EQ(shapes::snapToAxis(steep), steep);
}

TEST(ShapeGeometry, AcceptsOnlyConvexPolygonsTheSolverCanTake) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Three to eight points are taken, in either winding. The star turns the same way at each
    // corner and still crosses itself, so a check of the turns alone would let it through. In
    // "repeated point" two neighbours lie only 0.001 apart, which counts as the same point.
    const std::vector<PolygonCase> cases = {
        {"square, counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
        {"triangle", {{0, 0}, {2, 0}, {1, 1}}, true},
        {"octagon, the most allowed", {{2, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}, {1, 2}, {1, 1}}, true},
        {"a point on an edge's line", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, true},
        {"two points", {{0, 0}, {1, 0}}, false},
        {"nine points", {{2, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}, {1, 2}, {1, 1}, {1.5f, 0.2f}}, false},
        {"concave arrow", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, false},
        {"self-crossing star", {{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f}, {-0.59f, -0.81f}}, false},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
        {"repeated point", {{0, 0}, {1, 0}, {1, 0.001f}, {1, 1}, {0, 1}}, false},
        {"points in one line", {{0, 0}, {1, 0}, {2, 0}}, false},
        {"a sliver with no usable area", {{0, 0}, {1, 0}, {0.5f, 0.00001f}}, false},
        {"not a number", {{0, 0}, {1, 0}, {nan, 1}}, false},
    };
    for (const PolygonCase& c : cases) {
        // The result is an optional text: no value means accepted, otherwise it says what is wrong
        // and must not be empty.
        const auto problem = shapes::convexPolygonProblem(c.points);
        EXPECT_EQ(!problem.has_value(), c.accepted) << c.name << ": " << problem.value_or("accepted");
        if (problem) {
            EXPECT_FALSE(problem->empty()) << c.name;
        }
    }
}

// Results are compared in order. Of two points 0.001 apart the first is kept. The clockwise loop
// loses its closing point and comes out reversed, so it begins with its last distinct point, (1,
// 0).
TEST(ShapeGeometry, ChainPointsWeldRepeatsAndTurnLoopsCounterClockwise) {
    // Near-duplicates go, order stays.
    EXPECT_EQ(shapes::chainPoints(std::vector<vec2>{{0, 0}, {0.001f, 0}, {1, 0}, {2, 0}}, false),
              (std::vector<vec2>{{0, 0}, {1, 0}, {2, 0}}));
    // Non-finite points are left out.
    EXPECT_EQ(shapes::chainPoints(std::vector<vec2>{{0, 0}, {std::nanf(""), 1}, {1, 0}}, false),
              (std::vector<vec2>{{0, 0}, {1, 0}}));
    // A clockwise loop is turned round; a closing point equal to the first is dropped.
    EXPECT_EQ(shapes::chainPoints(std::vector<vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, true),
              (std::vector<vec2>{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    // An open line keeps its direction whatever its turn.
    EXPECT_EQ(shapes::chainPoints(std::vector<vec2>{{0, 0}, {0, 1}, {1, 1}}, false),
              (std::vector<vec2>{{0, 0}, {0, 1}, {1, 1}}));
    // Too few distinct points: nothing.
    EXPECT_TRUE(shapes::chainPoints(std::vector<vec2>{{0, 0}, {0.001f, 0}}, false).empty());
    // A loop needs three distinct points; the same two make a valid open line above.
    EXPECT_TRUE(shapes::chainPoints(std::vector<vec2>{{0, 0}, {1, 0}}, true).empty());
}

glm::mat4 worldMatrix(vec2 position, float degrees, vec2 scale) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    // Read from right to left: scale along the object's own axes, then turn, then move. Another
    // order would skew the shape or shift its position.
    return glm::translate(glm::mat4(1.0f), glm::vec3(position, 0.0f)) * glm::mat4_cast(q) *
           glm::scale(glm::mat4(1.0f), glm::vec3(scale, 1.0f));
}

TEST(ShapeGeometry, PlacementSplitsIntoBodyPoseAndExactRest) {
    struct Case {
        const char* name;
        float degrees;
        vec2 scale;
        float poseAngle;  // radians
        // The pose followed by this matrix must give the original transform again, so scale and
        // mirroring end up here.
        glm::mat2 rest;   // what is left for the shapes
    };
    const float pi = std::numbers::pi_v<float>;
    // The angle follows the object's y axis. Mirroring in x leaves that axis pointing up, so the
    // angle is 0. Mirroring in y points it down, so the angle is pi; undoing that half turn on
    // diag(1, -1) leaves diag(-1, 1), the same rest as for x.
    const std::vector<Case> cases = {
        {"plain", 0.0f, {1, 1}, 0.0f, glm::mat2(1.0f)},
        {"scaled", 0.0f, {2, 3}, 0.0f, glm::mat2(vec2(2, 0), vec2(0, 3))},
        // A mirrored object stays upright rather than turning half round.
        {"mirrored in x", 0.0f, {-1, 1}, 0.0f, glm::mat2(vec2(-1, 0), vec2(0, 1))},
        {"mirrored in y", 0.0f, {1, -1}, pi, glm::mat2(vec2(-1, 0), vec2(0, 1))},
        {"quarter turn", 90.0f, {1, 1}, pi / 2, glm::mat2(1.0f)},
    };
    for (const Case& c : cases) {
        const Affine2 world = shapes::planarPart(worldMatrix({3, -2}, c.degrees, c.scale));
        const Pose2 pose = shapes::poseOf(world);
        EXPECT_EQ(pose.position, vec2(3, -2)) << c.name;
        // Cosine and sine are compared instead of the angle, because pi and -pi are the same turn.
        EXPECT_NEAR(std::cos(pose.angle), std::cos(c.poseAngle), 1e-6f) << c.name;
        EXPECT_NEAR(std::sin(pose.angle), std::sin(c.poseAngle), 1e-6f) << c.name;
        const Affine2 rest = shapes::relativeTo(pose, world);
        // glm matrices are indexed by column first, then row.
        for (int col = 0; col < 2; ++col) {
            for (int row = 0; row < 2; ++row) {
                EXPECT_NEAR(rest.linear[col][row], c.rest[col][row], 1e-6f) << c.name;
            }
        }
        // The pose takes the whole translation, so nothing of it may be left for the shapes.
        EXPECT_NEAR(glm::length(rest.translation), 0.0f, 1e-6f) << c.name;
    }
    // Float noise of a quarter turn is cleared: the box's sides come out exactly axis-aligned.
    std::vector<ShapePart> parts;
    // A 2 by 4 box has its corners at (±1, ±2); the quarter turn puts them at (±2, ±1).
    shapes::appendBox(shapes::planarPart(worldMatrix({0, 0}, 90.0f, {1, 1})), {0, 0}, {2, 4}, parts);
    ASSERT_EQ(parts.size(), 1u);
    const vec2 corner = glm::abs(parts[0].points[0]);
    EXPECT_NEAR(corner.x, 2.0f, 1e-6f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-6f);
    // Exact equality on purpose: the corners may differ in sign only, so any leftover noise from
    // the rotation fails.
    for (vec2 p : parts[0].points) EXPECT_EQ(glm::abs(p), corner);
}

TEST(ShapeGeometry, CapsuleIsTwoCirclesAndABoxOrOneCircle) {
    std::vector<ShapePart> parts;
    // Width 1 gives radius 0.5. The circle centres lie (3 - 1) / 2 = 1 from the middle at y = 1,
    // so at 0 and 2. The two circles come first in the list, then the box joining them.
    shapes::appendCapsule(Affine2{}, {0, 1}, {1, 3}, true, parts);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].kind, ShapePart::Kind::Circle);
    EXPECT_EQ(parts[0].center, vec2(0, 0));
    EXPECT_EQ(parts[1].center, vec2(0, 2));
    EXPECT_EQ(parts[0].radius, 0.5f);
    EXPECT_EQ(parts[2].kind, ShapePart::Kind::Polygon);

    // The scale stretches the length, not the round ends.
    parts.clear();
    // Height 2 becomes 4 while the width stays 1: radius 0.5, centres at 4 / 2 - 0.5 = 1.5 from
    // the middle.
    shapes::appendCapsule(Affine2{glm::mat2(vec2(1, 0), vec2(0, 2)), {0, 0}}, {0, 0}, {1, 2}, true, parts);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].center, vec2(0, -1.5f));
    EXPECT_EQ(parts[1].center, vec2(0, 1.5f));
    EXPECT_EQ(parts[0].radius, 0.5f);

    // Horizontal: along x.
    parts.clear();
    // The false flag lays the capsule along x: 3 long and 1 high gives radius 0.5 and centres at x
    // = -1 and 1.
    shapes::appendCapsule(Affine2{}, {0, 0}, {3, 1}, false, parts);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].center, vec2(-1, 0));
    EXPECT_EQ(parts[1].center, vec2(1, 0));

    // No longer than wide: a circle.
    parts.clear();
    // The height 0.8 is less than the width 1, which leaves no straight part. The radius still
    // comes from the width.
    shapes::appendCapsule(Affine2{}, {0, 0}, {1, 0.8f}, true, parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].radius, 0.5f);
}

TEST(ShapeGeometry, ZeroScaleLeavesNoShape) {
    // Squeezes x to nothing and keeps y, so a box or polygon collapses into a line without area.
    const Affine2 flat{glm::mat2(vec2(0, 0), vec2(0, 1)), {0, 0}};
    std::vector<ShapePart> parts;
    shapes::appendBox(flat, {0, 0}, {1, 1}, parts);
    shapes::appendCircle(Affine2{glm::mat2(0.0f), {0, 0}}, {0, 0}, 1.0f, parts);
    shapes::appendCapsule(flat, {0, 0}, {1, 2}, true, parts);
    shapes::appendPolygon(flat, {0, 0}, std::vector<vec2>{{0, 0}, {1, 0}, {0, 1}}, parts);
    shapes::appendChain(Affine2{glm::mat2(0.0f), {0, 0}}, {0, 0}, std::vector<vec2>{{0, 0}, {1, 0}}, false, parts);
    // All five calls share one vector, so a stray part from any of them fails here.
    EXPECT_TRUE(parts.empty());
}

} // namespace
} // namespace engine
