#include <gtest/gtest.h>

#include "engine/scenes/TileGid.h"

namespace engine {
namespace {

TEST(TileGidTest, DecodesEveryFlagBitAndClearsItFromTheId) {
    struct Case {
        std::uint32_t raw;
        std::uint32_t id;
        bool h, v, d;
    } cases[] = {
        {0u, 0u, false, false, false},
        {7u, 7u, false, false, false},
        {0x80000007u, 7u, true, false, false},
        {0x40000007u, 7u, false, true, false},
        {0x20000007u, 7u, false, false, true},
        {0x10000007u, 7u, false, false, false}, // hexagonal rotation: cleared, no flip
        {0xF0000007u, 7u, true, true, true},
        {0x0FFFFFFFu, 0x0FFFFFFFu, false, false, false},
        {0x80000000u, 0u, true, false, false}, // flags on an empty cell
    };
    for (const auto& c : cases) {
        const TileGid g = TileGid::decode(c.raw);
        EXPECT_EQ(g.id, c.id) << std::hex << c.raw;
        EXPECT_EQ(g.flipH, c.h) << std::hex << c.raw;
        EXPECT_EQ(g.flipV, c.v) << std::hex << c.raw;
        EXPECT_EQ(g.flipD, c.d) << std::hex << c.raw;
    }
}

TEST(TileGidTest, DiagonalFlipComesBeforeHorizontalAndVertical) {
    // A point near the top-right corner of a 32x16 tile (y down).
    const glm::dvec2 p{30, 2};
    struct Case {
        std::uint32_t flags;
        glm::dvec2 expected;
    } cases[] = {
        {0u, {30, 2}},
        {TileGid::kFlipH, {2, 2}},
        {TileGid::kFlipV, {30, 14}},
        {TileGid::kFlipD, {2, 30}}, // transposed: the tile is now 16 wide, 32 tall
        // Diagonal first, then mirrored across the transposed tile (16 wide): a 90° clockwise turn.
        {TileGid::kFlipD | TileGid::kFlipH, {14, 30}},
        // Diagonal first, then flipped across the transposed height (32): a 90° anticlockwise turn.
        {TileGid::kFlipD | TileGid::kFlipV, {2, 2}},
        {TileGid::kFlipH | TileGid::kFlipV, {2, 14}},
    };
    for (const auto& c : cases) {
        const glm::dvec2 q = flipTilePoint(p, 32, 16, TileGid::decode(c.flags | 1u));
        EXPECT_DOUBLE_EQ(q.x, c.expected.x) << std::hex << c.flags;
        EXPECT_DOUBLE_EQ(q.y, c.expected.y) << std::hex << c.flags;
    }
}

} // namespace
} // namespace engine
