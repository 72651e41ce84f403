/*
 * Checks the arithmetic that places a logical screen inside an output of another size and maps
 * points back through it. One test keeps the logical size fixed and expects bars, another lets it
 * grow to the output's shape so that none are left. The last two turn window points and touch
 * fractions into logical positions.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace {

TEST(Letterbox, FitsTheLogicalScreenWithBarsOnTheSidesThatDoNotFit) {
    struct Case {
        glm::vec2 output;
        float scale;
        glm::vec2 offset;
    };
    // The scale is the smaller of the two ratios, and half of what is left over becomes the
    // offset, in output pixels. For 640x720 the ratios are 0.5 and 1, so the picture is 360 high
    // and (720 - 360) / 2 = 180 is left on each side. An empty output gets scale 1, which is safe
    // to divide by.
    const Case cases[] = {
        {{1280, 720}, 1.0f, {0, 0}},     // exact
        {{2560, 1440}, 2.0f, {0, 0}},    // high density, same shape
        {{1920, 720}, 1.0f, {320, 0}},   // wider: bars left and right
        {{1280, 1024}, 1.0f, {0, 152}},  // taller: bars above and below
        {{640, 720}, 0.5f, {0, 180}},    // narrow
        {{0, 0}, 1.0f, {0, 0}},          // degenerate
    };
    for (const Case& c : cases) {
        const engine::Letterbox box = engine::fitLetterbox(c.output, {1280, 720});
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_FLOAT_EQ(box.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(box.offset.y, c.offset.y);
    }
}

TEST(Letterbox, AScreenOfAnotherShapeGrowsTheLogicalScreenToItsShapeWithNoBars) {
    struct Case {
        glm::ivec2 output;
        glm::ivec2 logical;
    };
    // One side keeps the design's length and the other grows, so nothing of the design is lost.
    // 2340x1080 gives 720 * 2340 / 1080 = 1560; held upright, 1280 * 1280 / 720 = 2275.6 becomes
    // 2276.
    const Case cases[] = {
        {{1280, 720}, {1280, 720}},  // the design's shape
        {{2560, 1440}, {1280, 720}}, // the same shape, denser
        {{2340, 1080}, {1560, 720}}, // a 19.5:9 phone: wider
        {{1024, 768}, {1280, 960}},  // 4:3: taller
        {{720, 1280}, {1280, 2276}}, // held upright
        {{0, 0}, {1280, 720}},       // degenerate
    };
    for (const Case& c : cases) {
        const glm::ivec2 logical = engine::expandToOutput({1280, 720}, c.output);
        EXPECT_EQ(logical, c.logical) << c.output.x << "x" << c.output.y;
        if (c.output.x <= 0) continue;
        const engine::Letterbox box = engine::fitLetterbox(glm::vec2(c.output), glm::vec2(logical));
        // Whole logical pixels cannot match every shape exactly: 2276 leaves an offset of about
        // 0.07, hence the tolerance.
        EXPECT_NEAR(box.offset.x, 0.0f, 0.5f) << "no bars";
        EXPECT_NEAR(box.offset.y, 0.0f, 0.5f);
    }
}

TEST(Letterbox, MapsWindowPointsThroughPixelDensityAndBars) {
    // A 960x720-point window on a 2x display: 1920x1440 pixels, logical 1280x720 scaled 1.5 with
    // 180-pixel bars above and below.
    const glm::vec2 window{960, 720}, output{1920, 1440};
    const engine::Letterbox box = engine::fitLetterbox(output, {1280, 720});
    // In pixels this is (960, 720). Taking off the 180-pixel bar and dividing by 1.5 gives (640,
    // 360).
    const glm::vec2 centre = engine::windowToLogical({480, 360}, window, output, box);
    EXPECT_FLOAT_EQ(centre.x, 640.0f);
    EXPECT_FLOAT_EQ(centre.y, 360.0f);
    const glm::vec2 topLeft = engine::windowToLogical({0, 90}, window, output, box);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 0.0f);
}

TEST(Letterbox, TouchesInTheBarsAreDroppedAndOthersMapped) {
    const glm::vec2 output{1920, 1440};
    const engine::Letterbox box = engine::fitLetterbox(output, {1280, 720});
    struct Case {
        glm::vec2 normalized;
        bool kept;
        glm::vec2 logical;
    };
    // The picture fills y from 180 to 1260 of 1440. 0.125 * 1440 is exactly 180, so the edge
    // itself counts as inside; 0.05 gives 72 and 0.95 gives 1368, both in the bars. 0.85 gives
    // 1224, and (1224 - 180) / 1.5 = 696.
    const Case cases[] = {
        {{0.5f, 0.5f}, true, {640, 360}},
        {{0.0f, 0.125f}, true, {0, 0}},        // the screen's top left corner
        {{0.99f, 0.85f}, true, {1267.2f, 696}},
        {{0.5f, 0.05f}, false, {}},            // top bar
        {{0.1f, 0.95f}, false, {}},            // bottom bar
    };
    for (const Case& c : cases) {
        const auto p = engine::touchToLogical(c.normalized, output, box);
        ASSERT_EQ(p.has_value(), c.kept) << c.normalized.x << "," << c.normalized.y;
        if (p) {
            EXPECT_NEAR(p->x, c.logical.x, 1e-3f);
            EXPECT_NEAR(p->y, c.logical.y, 1e-3f);
        }
    }
}

} // namespace
