#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scenes/TerrainOutline.h"
#include "engine/scenes/TileGid.h"
#include "engine/scenes/TileLayerRenderer.h"
#include "engine/scenes/Tileset.h"

namespace engine {

/// A tileset as a map uses it: global ids firstGid, firstGid + 1, ... are its tiles.
struct PlacedTileset {
    std::uint32_t firstGid = 1;
    std::shared_ptr<const Tileset> set;
};

/// A tile entry resolved to its tileset.
struct TileRef {
    const Tileset* set = nullptr;
    int localId = 0;
    TileGid gid;
};

/// The tile a raw entry names (flip bits cleared), through tilesets sorted by firstGid; nothing
/// for 0 or an id that no tileset holds.
std::optional<TileRef> findTile(const std::vector<PlacedTileset>& tilesets, std::uint32_t raw);

/// How a layer's grid sits in the map: pixels, y down.
struct GridFrame {
    int tileWidth = 0;          ///< the map's grid
    int tileHeight = 0;
    double mapHeightPixels = 0; ///< for the flip to y up
    glm::dvec2 offset{0.0};     ///< the layer's (and its groups') offset
};

/// The pixel size of a tile as drawn: its own image, else its tileset's tile size.
glm::dvec2 tilePixelSize(const TileRef& tile);

/// The collision shapes of a layer's tiles, flipped as each cell says, in map pixels with y up
/// (from the map's bottom-left). `cells` must all resolve (see firstUnknownCell).
std::vector<Outline> layerShapes(const std::vector<std::uint32_t>& cells, int width,
                                 const std::vector<PlacedTileset>& tilesets, const GridFrame& frame);

/// The draw runs of a layer in world units.
std::vector<TileLayerRenderer::Run> layerRuns(const std::vector<std::uint32_t>& cells, int width,
                                              const std::vector<PlacedTileset>& tilesets, const GridFrame& frame);

/// Index of the first non-empty cell that names no tile of the tilesets, or -1.
long firstUnknownCell(const std::vector<std::uint32_t>& cells, const std::vector<PlacedTileset>& tilesets);

} // namespace engine
