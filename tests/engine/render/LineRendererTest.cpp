#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

void expectVec(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(LineOutline, StraightLineHasItsWidthAcross) {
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
    ASSERT_EQ(o.size(), 6u);
    expectVec(o[2], {3.5f, 0.5f});
    expectVec(o[3], {4.5f, -0.5f});

    // A hairpin turn does not spike: the corner stays within a few widths.
    const auto hairpin = engine::lineOutline({{0, 0}, {4, 0}, {0, 0.1f}}, {1.0f, 1.0f, 1.0f});
    ASSERT_EQ(hairpin.size(), 6u);
    EXPECT_LT(std::abs(hairpin[2].x - 4.0f), 2.0f);

    EXPECT_TRUE(engine::lineOutline({{1, 1}, {1, 1}}, {1.0f, 1.0f}).empty());
}

TEST(LineRenderer, DrawsItsBeamInTheWorldAndNothingWhenDisabled) {
    auto e = testing_support::makeEngine();
    engine::Scene& scene = e->scenes().activeScene();
    auto& camera = scene.createObject("camera").addComponent<engine::Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    auto& line = scene.createObject("beam").addComponent<engine::LineRenderer>();
    line.setPositionCount(3);
    line.setPosition(0, {-5, 0, 0});
    line.setPosition(1, {0, 0, 0});
    line.setPosition(2, {0, 4, 0});
    line.setWidth(0.5f);
    line.setColor({1, 0.9f, 0.2f, 1});
    e->frame();
    const glm::vec3 beam{1, 0.9f, 0.2f};
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640 - 160, 360}), beam)); // first leg
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640, 360 - 128}), beam)); // second leg
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640 + 100, 360 + 100}), {0, 0, 0}));

    line.setEnabled(false);
    e->frame();
    EXPECT_TRUE(testing_support::near(testing_support::pixelAt(*e, {640 - 160, 360}), {0, 0, 0}));
}

} // namespace
