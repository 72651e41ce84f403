/*
 * Tests how a layer of tile cells becomes collision shapes, with neighbouring full cells in a row
 * joined into one box. A small tileset supplies a full block and two slopes, and the joined shapes
 * are compared as sorted bounding boxes. The last test passes the shapes on to the outline tracer,
 * to show that joining leaves the ground's outline as expected. Cells are listed row by row from
 * the top, while the resulting shapes have y pointing up.
 */
#include "engine/scenes/TileGrid.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kTile = 32;
// Cell values are tile numbers plus one, because `stone()` places its set with 1 as the first id;
// 0 is an empty cell.
constexpr std::uint32_t kBlock = 1;
constexpr std::uint32_t kSlope = 2;
constexpr std::uint32_t kWedge = 3;
constexpr std::uint32_t kFlipH = 0x80000000u;

/// Tile 0 fills its cell; tile 1 is a slope rising to the right; tile 2 the same slope written
/// with a corner twice, its four points all corners of the cell.
std::vector<PlacedTileset> stone() {
    auto set = std::make_shared<Tileset>();
    set->name = "stone";
    set->tileWidth = set->tileHeight = kTile;
    set->tileCount = set->columns = 3;
    set->tiles[0].shapes = {{{0, 0}, {kTile, 0}, {kTile, kTile}, {0, kTile}}};
    set->tiles[1].shapes = {{{0, kTile}, {kTile, 0}, {kTile, kTile}}};
    // Four points that are all corners of the cell would look like a full block to a test that
    // only counts them, yet this shape covers just half of the cell.
    set->tiles[2].shapes = {{{0, kTile}, {kTile, 0}, {kTile, kTile}, {kTile, kTile}}};
    return {PlacedTileset{1, set}};
}

// The defaulted comparison is exact, which works here because the expected coordinates are whole
// multiples of 32.
struct Span {
    double left, right, bottom, top;
    bool operator==(const Span&) const = default;
};

/// The layer's shapes as their bounding boxes (tile pixels, y up), in a fixed order.
std::vector<Span> boxes(const std::vector<std::uint32_t>& cells, int width) {
    // The integer division gives the number of rows, so `width` must not be zero and should divide
    // the cell count: 4 cells at width 2 make 2 rows, 64 pixels high. That height is needed to
    // turn rows counted downwards into y counted upwards.
    const GridFrame frame{kTile, kTile, static_cast<double>(cells.size() / width * kTile), {0.0, 0.0}};
    std::vector<Span> out;
    for (const Outline& shape : layerShapes(cells, width, stone(), frame)) {
        // Starts the box at the first point instead of at zero, which would wrongly stretch boxes
        // that lie away from the origin. The shape must therefore have at least one point.
        Span s{shape[0].x, shape[0].x, shape[0].y, shape[0].y};
        for (const glm::dvec2& p : shape) {
            s = {std::min(s.left, p.x), std::max(s.right, p.x), std::min(s.bottom, p.y), std::max(s.top, p.y)};
        }
        out.push_back(s);
    }
    // The bottom row comes first and then left to right, so the expected lists do not depend on
    // the order in which shapes are produced.
    std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) {
        return a.bottom != b.bottom ? a.bottom < b.bottom : a.left < b.left;
    });
    return out;
}

TEST(TileGridTest, ARunOfFullCellsInARowIsOneBoxBrokenByGapsSlopesAndRows) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> cells;
        int width;
        std::vector<Span> expected;
    };
    // A slope's bounding box is the same as a block's, so a split shows in the number of boxes:
    // block, slope, block gives three spans instead of one from 0 to 96. In the last case the
    // first cell is the upper left one and comes out at y 32 to 64, after the lower right one.
    const Case cases[] = {
        {"a row of three", {kBlock, kBlock, kBlock}, 3, {{0, 96, 0, 32}}},
        {"mirrored blocks still fill their cell", {kBlock, kBlock | kFlipH, kBlock}, 3, {{0, 96, 0, 32}}},
        {"a gap splits the run", {kBlock, 0, kBlock, kBlock}, 4, {{0, 32, 0, 32}, {64, 128, 0, 32}}},
        {"a slope splits the run", {kBlock, kSlope, kBlock}, 3, {{0, 32, 0, 32}, {32, 64, 0, 32}, {64, 96, 0, 32}}},
        {"so does one with a corner written twice", {kBlock, kWedge, kBlock}, 3, {{0, 32, 0, 32}, {32, 64, 0, 32}, {64, 96, 0, 32}}},
        {"rows never join", {kBlock, kBlock, kBlock, kBlock}, 2, {{0, 64, 0, 32}, {0, 64, 32, 64}}},
        {"a box never runs on into the next row", {kBlock, 0, 0, kBlock}, 2, {{32, 64, 0, 32}, {0, 32, 32, 64}}},
    };
    for (const Case& c : cases) EXPECT_EQ(boxes(c.cells, c.width), c.expected) << c.what;
}

TEST(TileGridTest, AJoinedRunTracesToTheSameOutlineAsItsTiles) {
    // An L: a block standing on a run of three.
    const std::vector<std::uint32_t> cells = {kBlock, 0, 0, kBlock, kBlock, kBlock};
    // Two rows of 32 make the frame 64 high, so the single block lies at y 32 to 64 and the run at
    // 0 to 32. The run's top edge, 96 long, is shared with the block only from 0 to 32; the
    // remainder must survive as outline.
    const GridFrame frame{kTile, kTile, 2.0 * kTile, {0.0, 0.0}};
    const auto loops = traceOutlines(layerShapes(cells, 3, stone(), frame));
    ASSERT_EQ(loops.size(), 1u);
    const Outline expected = {{0, 0}, {96, 0}, {96, 32}, {32, 32}, {32, 64}, {0, 64}};
    Outline found = loops[0];
    // The tracer may start its loop anywhere, so it is turned to begin at (0, 0). If that point is
    // absent, `find` gives the end, the rotation changes nothing and the comparison below fails.
    std::rotate(found.begin(), std::find(found.begin(), found.end(), glm::dvec2(0, 0)), found.end());
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace engine
