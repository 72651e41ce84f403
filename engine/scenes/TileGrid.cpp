/*
 * Turns the raw cell values of a tile layer into collision shapes and into runs for drawing.
 * findTile resolves a value to a tileset and local id, and the other functions build on it. Cells
 * are stored row by row from the top, so column and row come from the index and `width`.
 * layerShapes returns map pixels with y up, joining full cells along a row, while layerRuns
 * returns world units.
 */
#include "engine/scenes/TileGrid.h"

#include <algorithm>

#include "engine/scenes/Placement.h"

namespace engine {

std::optional<TileRef> findTile(const std::vector<PlacedTileset>& tilesets, std::uint32_t raw) {
    const TileGid gid = TileGid::decode(raw);
    if (gid.id == 0) return std::nullopt;
    // Needs the tilesets in ascending order of firstGid. The search finds the first set that
    // starts beyond the id, so the one before it is the candidate: with sets starting at 1 and
    // 101, id 100 is local 99 of the first and id 101 is local 0 of the second.
    auto after = std::upper_bound(tilesets.begin(), tilesets.end(), gid.id,
                                  [](std::uint32_t id, const PlacedTileset& t) { return id < t.firstGid; });
    if (after == tilesets.begin()) return std::nullopt;
    const PlacedTileset& placed = *(after - 1);
    const std::uint32_t local = gid.id - placed.firstGid;
    if (local > static_cast<std::uint32_t>(1 << 20) || !placed.set->contains(static_cast<int>(local))) return std::nullopt;
    // The result borrows the tileset through a plain pointer, so it must not outlive the set that
    // `placed` holds.
    return TileRef{placed.set.get(), static_cast<int>(local), gid};
}

glm::dvec2 tilePixelSize(const TileRef& tile) {
    // A tile with an image size of its own may differ from the rest of its set; both parts must be
    // positive, or the set's common tile size is used.
    if (const TileInfo* info = tile.set->tile(tile.localId); info && info->imageSize.x > 0 && info->imageSize.y > 0) {
        return info->imageSize;
    }
    return {tile.set->tileWidth, tile.set->tileHeight};
}

namespace {

/// Top-left pixel (y down) of the tile drawn in cell (col, row): tiles sit on the cell's bottom-left.
glm::dvec2 tileTopLeft(int col, int row, glm::dvec2 size, const Tileset& set, const GridFrame& frame) {
    // `row + 1` is the cell's lower edge, as y points down. With no offsets and 16-pixel cells, a
    // tile 32 high in row 2 has its top at 3 * 16 - 32 = 16, so it also covers row 1.
    return frame.offset + set.offset +
           glm::dvec2(static_cast<double>(col) * frame.tileWidth, static_cast<double>(row + 1) * frame.tileHeight - size.y);
}

/// Whether `shape` is exactly the axis-aligned rectangle `low`..`high`, corner by corner.
bool isBox(const Outline& shape, glm::dvec2 low, glm::dvec2 high) {
    if (shape.size() != 4) return false;
    // Marks which corners were met, by right and top. Four points with one repeated leave a corner
    // unmarked, so the shape is refused.
    bool seen[2][2] = {};
    for (const glm::dvec2& p : shape) {
        const bool right = p.x == high.x;
        const bool top = p.y == high.y;
        if ((!right && p.x != low.x) || (!top && p.y != low.y)) return false;
        seen[right][top] = true;
    }
    return seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1];
}

} // namespace

std::vector<Outline> layerShapes(const std::vector<std::uint32_t>& cells, int width,
                                 const std::vector<PlacedTileset>& tilesets, const GridFrame& frame) {
    std::vector<Outline> out;
    if (width <= 0) return out;
    // A row of cells that each fill their cell becomes one box: the outline is the same, and a
    // level's thousands of tile edges shrink to a few per run before they are traced.
    struct Box {
        bool open = false;
        std::size_t index = 0; // in `out`
        glm::dvec2 low{0.0}, high{0.0};
    } box;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (TileGid::decode(cells[i]).id == 0) continue;
        const auto tile = findTile(tilesets, cells[i]);
        if (!tile) continue;
        const TileInfo* info = tile->set->tile(tile->localId);
        if (!info || info->shapes.empty()) continue;
        const int col = static_cast<int>(i % static_cast<std::size_t>(width));
        const int row = static_cast<int>(i / static_cast<std::size_t>(width));
        const glm::dvec2 size = tilePixelSize(*tile);
        const glm::dvec2 topLeft = tileTopLeft(col, row, size, *tile->set, frame);
        const std::size_t before = out.size();
        for (const Outline& shape : info->shapes) {
            Outline placed;
            placed.reserve(shape.size());
            for (const glm::dvec2& p : shape) {
                const glm::dvec2 q = topLeft + flipTilePoint(p, size.x, size.y, tile->gid);
                // The flips work with y down, and this turns y up. That mirrors the shape and
                // reverses its winding, which traceOutlines accepts.
                placed.emplace_back(q.x, frame.mapHeightPixels - q.y);
            }
            out.push_back(std::move(placed));
        }
        const glm::dvec2 low{topLeft.x, frame.mapHeightPixels - topLeft.y - size.y};
        const glm::dvec2 high = low + size;
        // Only a cell whose single shape fills it exactly may be joined; a slope, a second shape
        // or an odd tile size stays as pushed.
        if (out.size() != before + 1 || size != glm::dvec2(frame.tileWidth, frame.tileHeight) ||
            !isBox(out.back(), low, high)) {
            continue; // the next box cannot touch the open one: this cell lies between
        }
        // The open box must end where this one begins, at the same height. Boxes from 0 to 16 and
        // from 16 to 32 become one: the first box's right-hand points move to 32 and the shape
        // just pushed is removed.
        if (box.open && box.high.x == low.x && box.low.y == low.y && box.high.y == high.y) {
            for (glm::dvec2& p : out[box.index]) {
                if (p.x == box.high.x) p.x = high.x;
            }
            box.high.x = high.x;
            out.pop_back();
        } else {
            box = Box{true, before, low, high};
        }
    }
    return out;
}

std::vector<TileLayerRenderer::Run> layerRuns(const std::vector<std::uint32_t>& cells, int width,
                                              const std::vector<PlacedTileset>& tilesets, const GridFrame& frame) {
    std::vector<TileLayerRenderer::Run> runs;
    if (width <= 0) return runs;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (TileGid::decode(cells[i]).id == 0) continue;
        const std::size_t col = i % static_cast<std::size_t>(width);
        // The same entry right after the previous one in a row extends its run (when the tile
        // fills its cell exactly; bigger tiles overlap and are drawn one by one).
        const glm::vec2 gridSize = glm::vec2(frame.tileWidth, frame.tileHeight) / static_cast<float>(kPixelsPerUnit);
        if (col > 0 && cells[i - 1] == cells[i] && !runs.empty() && runs.back().tileSize == gridSize) {
            ++runs.back().count;
            continue;
        }
        const auto tile = findTile(tilesets, cells[i]);
        if (!tile) continue;
        const TileInfo* info = tile->set->tile(tile->localId);
        const glm::dvec2 size = tilePixelSize(*tile);
        const glm::dvec2 topLeft =
            tileTopLeft(static_cast<int>(col), static_cast<int>(i / static_cast<std::size_t>(width)), size, *tile->set, frame);
        TileLayerRenderer::Run run;
        run.image = info && !info->image.empty() ? info->image : tile->set->image;
        run.source = glm::vec4(tile->set->sourceRect(tile->localId));
        // With y down, the bottom-left corner is the top-left plus the tile's height, so a tall
        // tile keeps its foot on the cell's lower edge.
        run.bottomLeft = glm::vec2(mapToWorld(topLeft + glm::dvec2(0.0, size.y), frame.mapHeightPixels));
        run.tileSize = glm::vec2(size / kPixelsPerUnit);
        run.flipH = tile->gid.flipH;
        run.flipV = tile->gid.flipV;
        run.flipD = tile->gid.flipD;
        runs.push_back(std::move(run));
    }
    return runs;
}

long firstUnknownCell(const std::vector<std::uint32_t>& cells, const std::vector<PlacedTileset>& tilesets) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // findTile returns nothing for an empty cell too, so id 0 is ruled out first. The result
        // is an index into `cells`, or -1 when each used cell resolves; layerShapes passes over
        // unresolved cells without reporting them.
        if (TileGid::decode(cells[i]).id != 0 && !findTile(tilesets, cells[i])) return static_cast<long>(i);
    }
    return -1;
}

} // namespace engine
