/*
 * Checks how a line of points becomes a shape, first as plain geometry and then as pixels.
 * lineOutline turns points and widths into pairs of edge points, and glowBand builds a fading band
 * from such an outline. The LineRenderer tests draw whole frames and read single pixels back, at
 * 64 pixels per unit with the world's origin at (640, 360).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ExpectVec.h"

namespace {

TEST(LineOutline, StraightLineHasItsWidthAcross) {
    // Each point gives two outline points half its width away, first on the left of the direction
    // of travel and then on the right. Width 2 gives 1 and -1 here, width 1 gives 0.5 and -0.5.
    const auto o = engine::lineOutline({{0, 0}, {4, 0}}, {2.0f, 1.0f});
    ASSERT_EQ(o.size(), 4u);
    expectVec(o[0], {0, 1});
    expectVec(o[1], {0, -1});
    expectVec(o[2], {4, 0.5f});
    expectVec(o[3], {4, -0.5f});
}

TEST(LineOutline, CornersAreMitredAndRepeatedPointsDropped) {
    // A beam turning 90 degrees at (4, 0): the outer corner is half a width out on both legs.
    const auto o = engine::lineOutline({{0, 0}, {4, 0}, {4, 0}, {4, 4}}, {1.0f, 1.0f, 1.0f, 1.0f});
    // Three different points remain, and each gives a pair. The line turns left, so the left point
    // of the corner is the inner one.
    ASSERT_EQ(o.size(), 6u);
    expectVec(o[2], {3.5f, 0.5f});
    expectVec(o[3], {4.5f, -0.5f});

    // A hairpin turn does not spike: the corner stays within a few widths.
    const auto hairpin = engine::lineOutline({{0, 0}, {4, 0}, {0, 0.1f}}, {1.0f, 1.0f, 1.0f});
    ASSERT_EQ(hairpin.size(), 6u);
    EXPECT_LT(std::abs(hairpin[2].x - 4.0f), 2.0f);

    // Only one point is left once the repeat is dropped, and that has no direction to measure a
    // width across.
    EXPECT_TRUE(engine::lineOutline({{1, 1}, {1, 1}}, {1.0f, 1.0f}).empty());
}

TEST(LineRenderer, DrawsItsBeamInTheWorldAndNothingWhenDisabled) {
    auto e = testing_support::makeEngine();
    engine::Scene& scene = e->scenes().activeScene();
    auto& camera = scene.createObject("camera").addComponent<engine::Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    auto& line = scene.createObject("beam").addComponent<engine::LineRenderer>();
    // The count comes first because it makes the places that setPosition then fills.
    line.setPositionCount(3);
    line.setPosition(0, {-5, 0, 0});
    line.setPosition(1, {0, 0, 0});
    line.setPosition(2, {0, 4, 0});
    line.setWidth(0.5f);
    line.setColor({1, 0.9f, 0.2f, 1});
    e->frame();
    const glm::vec3 beam{1, 0.9f, 0.2f};
    // Sampled in the middle of each leg: 2.5 units left is 160 pixels, and 2 units up is 128
    // pixels less, as y runs down on the screen. The third point lies off both legs.
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640 - 160, 360}), beam)); // first leg
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640, 360 - 128}), beam)); // second leg
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640 + 100, 360 + 100}), {0, 0, 0}));

    line.setEnabled(false);
    e->frame();
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640 - 160, 360}), {0, 0, 0}));
}

TEST(LineGlow, TheBandIsOpaqueAlongTheMiddleAndClearAtItsEdges) {
    const auto outline = engine::lineOutline({{0, 0}, {4, 0}, {4, 4}}, {2.0f, 2.0f, 2.0f});
    std::vector<engine::ColorVertex> vertices;
    std::vector<int> indices;
    engine::glowBand(outline, {1, 0.5f, 0, 0.6f}, vertices, indices);
    // Each of the three line points gives an edge, a middle and another edge vertex. Two segments
    // of four triangles make the 24 indices.
    ASSERT_EQ(vertices.size(), 9u);
    EXPECT_EQ(indices.size(), 24u) << "four triangles per segment";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(vertices[3 * i].color.a, 0.0f);
        EXPECT_EQ(vertices[3 * i + 2].color.a, 0.0f);
        EXPECT_FLOAT_EQ(vertices[3 * i + 1].color.a, 0.6f);
        // The middle lies halfway between the two outline points, which at the corner is the
        // line's own point again: (3, 1) and (5, -1) give (4, 0).
        expectVec(vertices[3 * i + 1].position, (outline[2 * i] + outline[2 * i + 1]) * 0.5f);
    }
    expectVec(vertices[1].position, {0, 0});
    expectVec(vertices[7].position, {4, 4});
}

TEST(LineRenderer, AGlowFadesOutwardsUnderTheLine) {
    auto e = testing_support::makeEngine();
    engine::Scene& scene = e->scenes().activeScene();
    scene.createObject("camera").addComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    auto& line = scene.createObject("beam").addComponent<engine::LineRenderer>();
    line.setPositions({{-5, 0, 0}, {5, 0, 0}});
    line.setWidth(0.125f);              // 8 pixels
    line.setColor({1, 1, 1, 1});
    line.glowWidth = 1.0f;              // 64 pixels: 32 each side
    line.glowColor = {1, 0.5f, 0, 1};
    e->frame();
    // The line reaches 4 pixels from its middle and the glow 32, so 10 and 26 are in the glow
    // alone and 40 is outside both. With an even fade about 0.19 of the glow is left at 26, or a
    // red of some 48 on black.
    const auto core = testing_support::pixelAt(*e, {640, 360});
    const auto near = testing_support::pixelAt(*e, {640, 360 - 10});
    const auto far = testing_support::pixelAt(*e, {640, 360 - 26});
    const auto outside = testing_support::pixelAt(*e, {640, 360 - 40});
    EXPECT_GT(core.b, 240) << "the line is drawn over its glow";
    EXPECT_GT(near.r, far.r) << "the glow fades outwards";
    EXPECT_GT(far.r, 20);
    // The line is white and the glow has no blue, so blue here would mean that the line's colour
    // had leaked into it.
    EXPECT_LT(near.b, 20) << "in the glow's own colour";
    EXPECT_EQ(outside.r, 0);

    line.glowWidth = 0.0f;
    e->frame();
    EXPECT_EQ(testing_support::pixelAt(*e, {640, 360 - 10}).r, 0) << "no glow without a width";
}

} // namespace
