#pragma once

#include <glm/vec2.hpp>

namespace game {

// Where the list panels put their tiles, in canvas units. Sizes are rectangle sizes relative to
// their anchors (sizeDelta); positions are local positions inside the content, whose pivot is its
// top-left corner, y up. `tile` is one tile's size and `gap` the space between tiles.

/// Type1Control's content for n tiles: (0, n·h + (n − 1)·d + 100).
glm::vec2 verticalContentSize(int n, glm::vec2 tile, glm::vec2 gap);
/// Type1Control's tile i: (W/2, (i + 0.5)·h + i·d + 50 − H), W the scroll view's width and H the
/// content's height. The first tile sits lowest, the last highest.
glm::vec2 verticalTilePosition(int i, glm::vec2 tile, glm::vec2 gap, float viewWidth, float contentHeight);

/// Type2Control's content for n tiles: (n·w + (n − 1)·d + 100, 0).
glm::vec2 horizontalContentSize(int n, glm::vec2 tile, glm::vec2 gap);
/// Type2Control's tile i: (W − ((i + 0.5)·w + i·d + 50), −0.5·V), W the content's width and V the
/// scroll view's height. The first tile sits at the right end, the last at the left.
glm::vec2 horizontalTilePosition(int i, glm::vec2 tile, glm::vec2 gap, float contentWidth, float viewHeight);

} // namespace game
