/*
 * Sizes a list's content and places its tiles; each position function needs the extent its
 * matching size function gave.
 */
#include "services/promo/MoreGamesLayout.h"

namespace game {

// The 100 (and 50 on each side) is the margin around the row of tiles.

glm::vec2 verticalContentSize(int n, glm::vec2 tile, glm::vec2 gap) {
    // Three tiles 100 high with gaps of 20 give 300 + 40 + 100 = 440.
    return {0.0f, static_cast<float>(n) * tile.y + static_cast<float>(n - 1) * gap.y + 100.0f};
}

glm::vec2 verticalTilePosition(int i, glm::vec2 tile, glm::vec2 gap, float viewWidth, float contentHeight) {
    const float k = static_cast<float>(i);
    // In that content tile 0 is centred at -340 and tile 2 at -100, leaving 50 free at either end.
    return {viewWidth / 2.0f, (k + 0.5f) * tile.y + k * gap.y + 50.0f - contentHeight};
}

glm::vec2 horizontalContentSize(int n, glm::vec2 tile, glm::vec2 gap) {
    return {static_cast<float>(n) * tile.x + static_cast<float>(n - 1) * gap.x + 100.0f, 0.0f};
}

glm::vec2 horizontalTilePosition(int i, glm::vec2 tile, glm::vec2 gap, float contentWidth, float viewHeight) {
    const float k = static_cast<float>(i);
    return {contentWidth - ((k + 0.5f) * tile.x + k * gap.x + 50.0f), -0.5f * viewHeight};
}

} // namespace game
