// Where the list panels put their tiles.

#include <gtest/gtest.h>

#include "services/promo/MoreGamesLayout.h"

namespace game {
namespace {

TEST(MoreGamesLayout, ListsRunFromTheirFirstTileAtTheBottomOrRightToTheLastAtTheTopOrLeft) {
    const glm::vec2 tile{112.0f, 120.0f};
    const glm::vec2 gap{24.0f, 20.0f};
    struct Case {
        int n, i;
        glm::vec2 verticalContent, verticalTile, horizontalContent, horizontalTile;
    } cases[] = {
        // n·h + (n − 1)·d + 100; (W/2, (i + 0.5)·h + i·d + 50 − H) with W = 300
        // n·w + (n − 1)·d + 100; (W − ((i + 0.5)·w + i·d + 50), −0.5·V) with V = 150
        {3, 0, {0, 500}, {150, -390}, {484, 0}, {378, -75}},
        {3, 1, {0, 500}, {150, -250}, {484, 0}, {242, -75}},
        {3, 2, {0, 500}, {150, -110}, {484, 0}, {106, -75}}, // the last: −0.5·h − 50, and 0.5·w + 50
        {1, 0, {0, 220}, {150, -110}, {212, 0}, {106, -75}},
        {0, 0, {0, 80}, {150, 0}, {76, 0}, {0, -75}},       // empty: 100 − d
    };
    for (const Case& c : cases) {
        const glm::vec2 vc = verticalContentSize(c.n, tile, gap);
        const glm::vec2 hc = horizontalContentSize(c.n, tile, gap);
        EXPECT_EQ(vc, c.verticalContent) << c.n;
        EXPECT_EQ(hc, c.horizontalContent) << c.n;
        if (c.n == 0) continue;
        EXPECT_EQ(verticalTilePosition(c.i, tile, gap, 300.0f, vc.y), c.verticalTile) << c.n << " " << c.i;
        EXPECT_EQ(horizontalTilePosition(c.i, tile, gap, hc.x, 150.0f), c.horizontalTile) << c.n << " " << c.i;
    }
}

} // namespace
} // namespace game
