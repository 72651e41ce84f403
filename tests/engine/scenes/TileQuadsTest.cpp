#include <gtest/gtest.h>

#include "engine/scenes/TileGid.h"
#include "engine/scenes/TileQuads.h"

namespace engine {
namespace {

TileLayerRenderer::Run run(std::uint32_t flags, int count = 1) {
    TileLayerRenderer::Run r;
    r.source = {32, 64, 32, 32}; // column 1, row 2 of a 256 × 160 atlas
    r.bottomLeft = {1.0f, 2.0f};
    r.tileSize = {0.5f, 0.5f};
    r.count = count;
    const TileGid g = TileGid::decode(flags | 1u);
    r.flipH = g.flipH;
    r.flipV = g.flipV;
    r.flipD = g.flipD;
    return r;
}

TEST(TileQuadsTest, RunsBecomeOneQuadPerTileSideBySide) {
    std::vector<TileQuad> quads;
    appendRunQuads(run(0, 3), {256, 160}, quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[2].world[0], glm::vec2(2.0f, 2.0f));
    EXPECT_EQ(quads[2].world[2], glm::vec2(2.5f, 2.5f));
    // Unflipped: the bottom-left corner shows the source's bottom-left.
    EXPECT_EQ(quads[0].uv[0], glm::vec2(32.0f / 256, 96.0f / 160));
    EXPECT_EQ(quads[0].uv[2], glm::vec2(64.0f / 256, 64.0f / 160));
    quads.clear();
    appendRunQuads(run(0), {0, 0}, quads);
    EXPECT_TRUE(quads.empty());
}

// Each displayed corner must show the source point that the flips carry onto it: the drawing and
// the collision shapes (flipTilePoint) read the flags the same way.
TEST(TileQuadsTest, FlipsAgreeWithTheCollisionShapes) {
    const glm::dvec2 shownCorner[4] = {{0, 32}, {32, 32}, {32, 0}, {0, 0}}; // tile pixels, y down
    for (std::uint32_t flags : {0u, TileGid::kFlipH, TileGid::kFlipV, TileGid::kFlipD, TileGid::kFlipD | TileGid::kFlipH,
                                TileGid::kFlipD | TileGid::kFlipV, TileGid::kFlipH | TileGid::kFlipV,
                                TileGid::kFlipD | TileGid::kFlipH | TileGid::kFlipV}) {
        std::vector<TileQuad> quads;
        appendRunQuads(run(flags), {256, 160}, quads);
        ASSERT_EQ(quads.size(), 1u);
        for (int i = 0; i < 4; ++i) {
            const glm::dvec2 sourcePixel = glm::dvec2(quads[0].uv[i]) * glm::dvec2(256, 160) - glm::dvec2(32, 64);
            const glm::dvec2 lands = flipTilePoint(sourcePixel, 32, 32, TileGid::decode(flags | 1u));
            EXPECT_NEAR(lands.x, shownCorner[i].x, 1e-4) << std::hex << flags << " corner " << i;
            EXPECT_NEAR(lands.y, shownCorner[i].y, 1e-4) << std::hex << flags << " corner " << i;
        }
    }
}

} // namespace
} // namespace engine
