/*
 * Tests how separate tile shapes are merged into closed outlines around the solid ground. Each
 * test hands a list of polygons to the tracer and compares the loops it returns. Neither the order
 * of the loops nor the point where one starts is relied on, so helpers bring them into a fixed
 * form first. The winding carries meaning and is left untouched by these helpers: outer loops have
 * a positive signed area and holes a negative one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scenes/TerrainOutline.h"

namespace engine {
namespace {

// The points run in the direction that gives a positive signed area and begin at the smallest y,
// then x. A square is therefore already in canonical form and can be compared directly with a
// traced loop.
Outline square(double col, double row, double size = 32) {
    const double x = col * size, y = row * size;
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

// Shoelace formula: the cross products of neighbouring points are summed and halved, with the last
// point paired with the first. `square(0, 0)` gives (1024 + 1024) / 2 = 1024; the same points in
// reverse order give -1024.
double signedArea(const Outline& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return a / 2;
}

/// The loop started at its lowest point (smallest y, then x), so loops compare as sequences.
Outline canonical(Outline loop) {
    auto first = std::min_element(loop.begin(), loop.end(), [](const auto& a, const auto& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    // Rotating changes only the starting point; the order of the points, and with it the winding,
    // stays.
    std::rotate(loop.begin(), first, loop.end());
    return loop;
}

std::vector<Outline> sortedLoops(std::vector<Outline> loops) {
    // Each loop must be canonical before the sort, since the sort looks only at its first point.
    // Here x decides before y, unlike the choice of that first point.
    for (auto& l : loops) l = canonical(std::move(l));
    std::sort(loops.begin(), loops.end(), [](const Outline& a, const Outline& b) {
        return a[0].x < b[0].x || (a[0].x == b[0].x && a[0].y < b[0].y);
    });
    return loops;
}

TEST(TerrainOutlineTest, ABlockOfTilesBecomesOneFourPointOutline) {
    std::vector<Outline> tiles;
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 120; ++c) tiles.push_back(square(c, r));
    }
    const auto loops = traceOutlines(tiles);
    ASSERT_EQ(loops.size(), 1u);
    // 120 columns of 32 make 3840 and 40 rows make 1280. Edges shared by two tiles are gone, and
    // so are the points along the straight sides.
    EXPECT_EQ(canonical(loops[0]), (Outline{{0, 0}, {3840, 0}, {3840, 1280}, {0, 1280}}));
}

TEST(TerrainOutlineTest, OneOutlinePerConnectedRegionWithHolesWoundTheOtherWay) {
    // A ring of eight tiles around an empty cell, and a lone tile further right.
    std::vector<Outline> tiles;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r != 1 || c != 1) tiles.push_back(square(c, r));
        }
    }
    // Column 5 starts at x = 160 while the ring ends at 96, so the two regions do not touch.
    tiles.push_back(square(5, 0));
    const auto loops = sortedLoops(traceOutlines(tiles));
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(loops[0], (Outline{{0, 0}, {96, 0}, {96, 96}, {0, 96}}));
    EXPECT_GT(signedArea(loops[0]), 0);
    // The hole keeps the solid on its left too: it runs clockwise.
    EXPECT_EQ(loops[1], (Outline{{32, 32}, {32, 64}, {64, 64}, {64, 32}}));
    EXPECT_LT(signedArea(loops[1]), 0);
    EXPECT_EQ(loops[2], square(5, 0));
}

TEST(TerrainOutlineTest, ShapesJoinIntoOneOutline) {
    struct Case {
        const char* what;
        std::vector<Outline> shapes;
        Outline expected;
    } cases[] = {
        {"a slope rising onto a ledge over the ground",
         {square(0, 0), square(1, 0), square(2, 0), {{0, 32}, {32, 32}, {32, 64}}, square(1, 1), square(2, 1)},
         {{0, 0}, {96, 0}, {96, 64}, {32, 64}, {0, 32}}},
        {"a half-height tile beside a full one (edges meet in part)",
         {square(0, 0), {{32, 0}, {64, 0}, {64, 16}, {32, 16}}},
         {{0, 0}, {64, 0}, {64, 16}, {32, 16}, {32, 32}, {0, 32}}},
        {"two gentle slope halves continue one straight line",
         {{{0, 0}, {32, 0}, {32, 16}}, {{32, 0}, {64, 0}, {64, 32}, {32, 16}}},
         {{0, 0}, {64, 0}, {64, 32}}},
        {"shapes in either winding",
         {{{32, 0}, {32, 32}, {0, 32}, {0, 0}}, square(1, 0)},
         {{0, 0}, {64, 0}, {64, 32}, {0, 32}}},
        {"shared edges that differ by rounding noise",
         {{{0, 0}, {32.00001, 0}, {32.00001, 32}, {0, 32}}, {{31.99999, 0}, {64, 0}, {64, 32}, {31.99999, 32}}},
         {{0, 0}, {64, 0}, {64, 32}, {0, 32}}},
    };
    // The expected outlines leave out points on a straight line. The two slope halves both fall 16
    // over 32, so their meeting point (32, 16) vanishes. With the half-height tile only the lower
    // 16 of the full tile's side is shared, and the rest stays as an outer edge.
    for (const auto& c : cases) {
        const auto loops = traceOutlines(c.shapes);
        ASSERT_EQ(loops.size(), 1u) << c.what;
        EXPECT_EQ(canonical(loops[0]), c.expected) << c.what;
        EXPECT_GT(signedArea(loops[0]), 0) << c.what;
    }
}

TEST(TerrainOutlineTest, TilesTouchingAtACornerStaySeparateSimpleLoops) {
    // Two diagonal checkerboard pairs: every loop must keep to its own tile.
    const auto loops = sortedLoops(traceOutlines({square(0, 0), square(1, 1), square(2, 0)}));
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(loops[0], square(0, 0));
    EXPECT_EQ(loops[1], square(1, 1));
    EXPECT_EQ(loops[2], square(2, 0));
}

// Unusable input gives an empty result, not an error. The sliver does have an area, 32 * 0.1 =
// 3.2, so it is its thinness that removes it.
TEST(TerrainOutlineTest, DropsWhatCannotBeAChain) {
    // No area, too few points, points beyond the safe range.
    EXPECT_TRUE(traceOutlines({{{0, 0}, {32, 0}, {64, 0}}}).empty());
    EXPECT_TRUE(traceOutlines({{{0, 0}, {32, 0}}}).empty());
    EXPECT_TRUE(traceOutlines({{{0, 0}, {1e12, 0}, {0, 1e12}}}).empty());
    // A sliver thinner than the minimum spacing collapses instead of giving near-duplicate points.
    EXPECT_TRUE(traceOutlines({{{0, 0}, {32, 0}, {32, 0.1}, {0, 0.1}}}).empty());
}

} // namespace
} // namespace engine
