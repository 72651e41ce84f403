/*
 * Cuts a sprite into cells, one for each whole or partial repeat of its picture. spans() divides
 * one axis into stretches, and spriteCells() pairs those of both axes, row by row from the bottom.
 * An axis without a positive, finite length gives no cells.
 */
#include "engine/render/SpriteGeometry.h"

#include <cmath>

namespace engine {

namespace {

struct Span {
    float from, to; // along the axis, 0..length
    float t0, t1;   // position inside the repeat, 0..1
};

std::vector<Span> spans(float length, float tile, float offset, int maxPerAxis) {
    std::vector<Span> out;
    if (!(length > 0.0f) || !std::isfinite(length)) return out;
    if (!(tile > 0.0f) || !std::isfinite(tile)) tile = length;
    // Too many repeats are made larger instead: length 100, tile 1 and a maximum of 10 give tile
    // 10.
    if (length / tile > static_cast<float>(maxPerAxis)) tile = length / static_cast<float>(maxPerAxis);
    float t = std::isfinite(offset) ? offset - std::floor(offset) : 0.0f;
    float pos = 0.0f;
    const float epsilon = tile * 1e-5f;
    // Length 2, tile 1 and offset 0.25 give 0 to 0.75, 0.75 to 1.75 and 1.75 to 2, the last
    // covering a quarter of the repeat.
    while (length - pos > epsilon) {
        const float room = (1.0f - t) * tile;
        if (room <= epsilon) {
            t = 0.0f;
            continue;
        }
        const float step = std::fmin(room, length - pos);
        // Set to exactly 1 at the end of a repeat, so that rounding cannot leave a sliver of it
        // for the next turn.
        const float t1 = step == room ? 1.0f : t + step / tile;
        out.push_back({pos, pos + step, t, t1});
        pos += step;
        t = t1 >= 1.0f ? 0.0f : t1;
    }
    return out;
}

} // namespace

std::vector<SpriteCell> spriteCells(glm::vec2 size, glm::vec2 pivot, glm::vec2 tile, glm::vec2 offset,
                                    int maxPerAxis) {
    std::vector<SpriteCell> cells;
    const std::vector<Span> xs = spans(size.x, tile.x, offset.x, maxPerAxis);
    const std::vector<Span> ys = spans(size.y, tile.y, offset.y, maxPerAxis);
    if (xs.empty() || ys.empty()) return cells;
    const glm::vec2 origin = -pivot * size;
    cells.reserve(xs.size() * ys.size());
    for (const Span& y : ys) {
        for (const Span& x : xs) {
            // The repeat runs up the sprite while v runs down the image.
            cells.push_back({origin + glm::vec2(x.from, y.from), origin + glm::vec2(x.to, y.to),
                             glm::vec2(x.t0, 1.0f - y.t0), glm::vec2(x.t1, 1.0f - y.t1)});
        }
    }
    return cells;
}

} // namespace engine
