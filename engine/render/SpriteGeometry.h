#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// One piece of a sprite's rectangle that shows a single run of its image without wrapping.
/// Positions are local to the sprite (origin at the pivot, y up); texture coordinates run 0..1
/// with v down the image, given at the cell's min and max corners.
struct SpriteCell {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvAtMin; ///< (u at min.x, v at min.y)
    glm::vec2 uvAtMax; ///< (u at max.x, v at max.y)
};

/// Splits a `size` rectangle placed by `pivot` into cells: the image repeats every `tile` units
/// and is shifted by `offset` repeats (a scrolling texture), so a cell ends wherever a repeat
/// ends. A simple sprite is the case tile == size. At most `maxPerAxis` repeats per axis are
/// drawn (finer tiling is coarsened rather than flooding the renderer). An empty or negative
/// size yields no cells.
std::vector<SpriteCell> spriteCells(glm::vec2 size, glm::vec2 pivot, glm::vec2 tile, glm::vec2 offset,
                                    int maxPerAxis = 64);

} // namespace engine
