#include "level/ParallaxLayer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr glm::vec2 kView{20.0f, 11.25f};
constexpr glm::vec2 kTile{8.0f, 8.0f};
constexpr glm::vec2 kReference{18.0f, 6.0f};

/// The picture's own coordinate (in repeats) shown at world point `x` along one axis.
float pictureAt(const LayerPlacement& p, int axis, float world) {
    const float lowEdge = p.centre[axis] - p.size[axis] * 0.5f;
    return p.offset[axis] + (world - lowEdge) / kTile[axis];
}

TEST(ParallaxLayerTest, TheLayerMovesByItsDepthAndAlwaysCoversTheView) {
    struct Case {
        float depth;
        float shownShift; ///< how far the picture moves on the screen when the camera moves 4 units
    } cases[] = {{1.0f, -4.0f}, {0.0f, 0.0f}, {0.35f, -1.4f}};
    const glm::vec2 from{12.0f, 6.0f};
    const glm::vec2 to = from + glm::vec2(4.0f, 4.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        const LayerPlacement a = placeLayer(from, kView, kReference, c.depth, kTile, true, 0.0f);
        const LayerPlacement b = placeLayer(to, kView, kReference, c.depth, kTile, true, 0.0f);
        for (int axis : {0, 1}) {
            // A point of the picture at the middle of the screen before the move...
            const float shown = pictureAt(a, axis, from[axis]);
            // ...is seen `shownShift` units from the middle of the screen after it.
            const float seenAt = to[axis] + (shown - pictureAt(b, axis, to[axis])) * kTile[axis];
            EXPECT_NEAR(seenAt - to[axis], c.shownShift, 1e-3f) << "axis " << axis;
        }
        for (const LayerPlacement& p : {a, b}) {
            EXPECT_GE(p.size.x, kView.x + kTile.x - 1e-4f);
            EXPECT_GE(p.size.y, kView.y + kTile.y - 1e-4f);
        }
        EXPECT_EQ(b.centre, to) << "the sprite sits on the view";
    }
}

TEST(ParallaxLayerTest, ABandIsOneRepeatTallAtItsHeightAndDriftsWithItsDepth) {
    const glm::vec2 tile{8.0f, 3.0f};
    const LayerPlacement still = placeLayer(kReference, kView, kReference, 0.85f, tile, false, 4.5f);
    EXPECT_EQ(still.size, glm::vec2(kView.x + tile.x, 3.0f));
    EXPECT_FLOAT_EQ(still.centre.y, kReference.y + 4.5f) << "at its height when the camera is at the reference";
    EXPECT_FLOAT_EQ(still.offset.y, 0.0f) << "its whole picture, bottom to top";
    const LayerPlacement raised = placeLayer(kReference + glm::vec2(0.0f, 2.0f), kView, kReference, 0.85f, tile, false,
                                             4.5f);
    EXPECT_NEAR(raised.centre.y, kReference.y + 4.5f + 0.3f, 1e-4f) << "follows 15 % of the camera's rise";
}

TEST(ParallaxLayerTest, ARowStandsItsPicturesAPeriodApartAcrossTheViewAndDriftsWithItsDepth) {
    struct Case {
        float camera, depth;
    } cases[] = {{18.0f, 0.6f}, {10.0f, 0.6f}, {31.7f, 0.6f}, {-40.0f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        const std::vector<float> xs = placeRow(c.camera, 20.0f, kReference.x, c.depth, 4.0f, 7);
        ASSERT_EQ(xs.size(), 7u);
        EXPECT_LE(xs.front(), c.camera - 10.0f) << "from the left edge";
        EXPECT_GE(xs.back(), c.camera + 10.0f) << "to the right edge";
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 4.0f, 1e-4f);
        // Every picture stands where the row's pattern puts it: its shifted place is a whole
        // number of periods from the reference.
        const float shift = (1.0f - c.depth) * (c.camera - kReference.x);
        const float steps = (xs[0] - kReference.x - shift) / 4.0f;
        EXPECT_NEAR(steps, std::round(steps), 1e-4f);
    }
    // At the reference the pattern stands as drawn: a picture right at it.
    const std::vector<float> atReference = placeRow(kReference.x, 20.0f, kReference.x, 0.6f, 4.0f, 7);
    EXPECT_NEAR(atReference[3], kReference.x, 1e-4f);
}

} // namespace
} // namespace game
