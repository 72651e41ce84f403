#include <gtest/gtest.h>

#include "engine/render/SpriteGeometry.h"
#include "tests/support/ExpectVec.h"

namespace {

using engine::SpriteCell;
using engine::spriteCells;

TEST(SpriteCells, SimpleSpriteIsOneCellShowingTheWholeImageAroundItsPivot) {
    const auto centred = spriteCells({2, 1}, {0.5f, 0.5f}, {2, 1}, {0, 0});
    ASSERT_EQ(centred.size(), 1u);
    expectVec(centred[0].min, {-1.0f, -0.5f});
    expectVec(centred[0].max, {1.0f, 0.5f});
    expectVec(centred[0].uvAtMin, {0.0f, 1.0f}); // bottom left of the rectangle shows the image's bottom left
    expectVec(centred[0].uvAtMax, {1.0f, 0.0f});

    const auto bottom = spriteCells({2, 1}, {0.5f, 0.0f}, {2, 1}, {0, 0});
    expectVec(bottom[0].min, {-1.0f, 0.0f});
    expectVec(bottom[0].max, {1.0f, 1.0f});
}

TEST(SpriteCells, TiledSpriteRepeatsAndEndsWithAPartialTile) {
    // A chain 1 wide and 2.5 tall, links 1 x 1: three rows, the top one half a link.
    const auto cells = spriteCells({1, 2.5f}, {0.5f, 0.0f}, {1, 1}, {0, 0});
    ASSERT_EQ(cells.size(), 3u);
    expectVec(cells[2].min, {-0.5f, 2.0f});
    expectVec(cells[2].max, {0.5f, 2.5f});
    expectVec(cells[2].uvAtMin, {0.0f, 1.0f});
    expectVec(cells[2].uvAtMax, {1.0f, 0.5f}); // the lower half of the image
}

TEST(SpriteCells, TextureOffsetScrollsTheImageSplittingCellsWhereTheRepeatWraps) {
    const auto cells = spriteCells({1, 1}, {0.5f, 0.5f}, {1, 1}, {0.0f, 0.25f});
    ASSERT_EQ(cells.size(), 2u);
    // The bottom 0.75 shows the image from a quarter up; the top 0.25 starts the next repeat.
    expectVec(cells[0].min, {-0.5f, -0.5f});
    expectVec(cells[0].max, {0.5f, 0.25f});
    expectVec(cells[0].uvAtMin, {0.0f, 0.75f});
    expectVec(cells[0].uvAtMax, {1.0f, 0.0f});
    expectVec(cells[1].uvAtMin, {0.0f, 1.0f});
    expectVec(cells[1].uvAtMax, {1.0f, 0.75f});

    // Whole repeats of offset change nothing; negative offsets wrap the same way.
    const auto shifted = spriteCells({1, 1}, {0.5f, 0.5f}, {1, 1}, {0.0f, -1.75f});
    ASSERT_EQ(shifted.size(), 2u);
    expectVec(shifted[0].uvAtMin, cells[0].uvAtMin);
}

TEST(SpriteCells, DegenerateInputsDrawNothingOrAreCoarsened) {
    EXPECT_TRUE(spriteCells({0, 1}, {0.5f, 0.5f}, {1, 1}, {0, 0}).empty());
    EXPECT_TRUE(spriteCells({-1, 1}, {0.5f, 0.5f}, {1, 1}, {0, 0}).empty());
    // A zero tile falls back to one repeat; a tiny one is capped per axis.
    EXPECT_EQ(spriteCells({3, 1}, {0.5f, 0.5f}, {0, 1}, {0, 0}).size(), 1u);
    EXPECT_EQ(spriteCells({1000, 1}, {0.5f, 0.5f}, {0.001f, 1}, {0, 0}, 64).size(), 64u);
}

} // namespace
