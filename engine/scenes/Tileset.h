#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/scenes/TerrainOutline.h"

namespace engine {

class FileProvider;

/// What a tileset says about one of its tiles.
struct TileInfo {
    std::string className;                           ///< default class of tile objects showing it
    nlohmann::json properties = nlohmann::json::array(); ///< default properties of such objects
    std::string image;                               ///< image-collection tilesets: the tile's own image
    glm::dvec2 imageSize{0.0};
    /// Collision shapes: convex polygons in pixels, y down, from the tile's top-left.
    std::vector<Outline> shapes;
};

/// A parsed tileset (embedded in a map or from a .tsj file). Image paths are asset paths; when an
/// .svg of the same name sits beside a tileset's .png, the .svg is used.
struct Tileset {
    std::string file;  ///< the file it came from, for messages
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int tileCount = 0;
    int columns = 0;
    int margin = 0;
    int spacing = 0;
    glm::dvec2 offset{0.0}; ///< drawing offset of every tile, pixels
    std::string image;      ///< the atlas; empty for an image collection
    std::unordered_map<int, TileInfo> tiles; ///< only tiles with something to say

    bool contains(int localId) const;
    const TileInfo* tile(int localId) const;
    /// The tile's pixel rectangle in the atlas (x, y, width, height).
    glm::dvec4 sourceRect(int localId) const;
};

/// Largest tile edge, in pixels, that a tileset or a map may use.
inline constexpr int kMaxTilePixels = 4096;

/// Parses tileset JSON; `file` is the path its relative paths start from. Tile shapes are checked:
/// rectangles and convex polygons of 3 to 8 points, non-degenerate, inside the tile, not
/// overlapping one another.
std::optional<Tileset> parseTileset(const nlohmann::json& json, const std::string& file, const FileProvider& files,
                                    std::string& error);

} // namespace engine
