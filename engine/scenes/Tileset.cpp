/*
 * Turns tileset JSON into a checked Tileset and answers lookups on it. parseTileset reads the tile
 * size and counts first, because readTile falls back on that size to bound collision shapes and
 * the ids are held against the count. Each tile goes through readTile, and each of its collision
 * objects through readShape, before it is stored. The first failure ends the parse without a
 * result, its message passed outwards with the tile and the file put in front. Swapping image
 * paths for .svg ones comes last, on the finished set.
 */
#include "engine/scenes/Tileset.h"

#include <cmath>
#include <numbers>

#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"

namespace engine {

namespace {

constexpr int kMaxTiles = 1 << 16;
constexpr int kMaxPolygonPoints = 8; // what a physics polygon takes
constexpr std::size_t kMaxShapesPerTile = 16; // each is checked against every other
// Compared with cross products and projections on edge normals that are not normalised, so it is
// in squared pixels, not a distance.
constexpr double kEpsilon = 1e-6;

double cross(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace formula; the sign gives the winding, and with y down a positive area runs clockwise on
// screen. The rectangle (0,0), (16,0), (16,8), (0,8) sums to 256 and gives 128.
double signedArea(const Outline& p) {
    double a = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5;
}

/// Every point lies on the inner side of every edge (this also refuses star shapes).
bool isConvex(const Outline& p) {
    // Multiplying by the winding lets one test serve outlines listed in either direction.
    const double orientation = signedArea(p) > 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::dvec2 a = p[i];
        const glm::dvec2 b = p[(i + 1) % p.size()];
        for (const glm::dvec2& q : p) {
            // Points in line with an edge give about zero and pass, so extra points along a
            // straight side are allowed.
            if (orientation * cross(b - a, q - a) < -kEpsilon) return false;
        }
    }
    return true;
}

/// Whether two convex polygons share area (touching along an edge or a corner is no overlap).
bool overlap(const Outline& a, const Outline& b) {
    // Separating axis test: two convex polygons are apart exactly when their projections on the
    // normal of some edge of either one don't overlap. It holds for convex input only, which
    // readShape ensures before a shape gets here.
    for (const Outline* poly : {&a, &b}) {
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const glm::dvec2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
            const glm::dvec2 axis{-e.y, e.x};
            double minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
            for (const auto& p : a) {
                const double d = p.x * axis.x + p.y * axis.y;
                minA = std::min(minA, d);
                maxA = std::max(maxA, d);
            }
            for (const auto& p : b) {
                const double d = p.x * axis.x + p.y * axis.y;
                minB = std::min(minB, d);
                maxB = std::max(maxB, d);
            }
            // One separating axis settles it. Ranges 0 to 16 and 16 to 32 only touch, so they
            // count as apart.
            if (maxA <= minB + kEpsilon || maxB <= minA + kEpsilon) return false;
        }
    }
    return true;
}

// Builds the outline around the object's own origin, then rotates and moves it into the tile's
// frame. The area and convexity checks run on the final points.
std::optional<Outline> readShape(const nlohmann::json& object, std::string& error) {
    double x = 0, y = 0, w = 0, h = 0, rotation = 0;
    if (!readNumber(object, "x", x, false, error) || !readNumber(object, "y", y, false, error) ||
        !readNumber(object, "width", w, false, error) || !readNumber(object, "height", h, false, error) ||
        !readNumber(object, "rotation", rotation, false, error)) {
        return std::nullopt;
    }
    Outline local;
    // Polygon points are relative to the object's x and y; its width and height play no part here.
    if (object.contains("polygon")) {
        const auto& points = object["polygon"];
        if (!points.is_array() || points.size() < 3 || points.size() > kMaxPolygonPoints) {
            error = "a collision polygon needs 3 to " + std::to_string(kMaxPolygonPoints) + " points";
            return std::nullopt;
        }
        for (const auto& p : points) {
            glm::dvec2 v{0.0};
            if (!readNumber(p, "x", v.x, true, error) || !readNumber(p, "y", v.y, true, error)) return std::nullopt;
            local.push_back(v);
        }
    } else if (object.contains("ellipse") || object.contains("polyline") || object.contains("point") ||
               object.contains("text")) {
        error = "only rectangles and polygons can be collision shapes";
        return std::nullopt;
    } else {
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!(w > 0) || !(h > 0)) {
            error = "a collision rectangle needs a positive width and height";
            return std::nullopt;
        }
        local = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    }
    // Rotation is clockwise on screen (y down) about the shape's origin.
    const double r = rotation * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    Outline out;
    // A 16 by 8 rectangle at (8, 0) turned by 90 degrees sends its corner (16, 0) to (8, 16) and
    // (0, 8) to (0, 0), so it ends up covering x 0 to 8 and y 0 to 16.
    for (const glm::dvec2& p : local) out.push_back({x + c * p.x - s * p.y, y + s * p.x + c * p.y});
    // Has to be caught here: points all on one line give zero cross products, which isConvex would
    // accept.
    if (std::abs(signedArea(out)) < kEpsilon) {
        error = "a collision shape has no area";
        return std::nullopt;
    }
    if (!isConvex(out)) {
        error = "a collision polygon must be convex (split it into convex parts)";
        return std::nullopt;
    }
    return out;
}

bool readTile(const nlohmann::json& j, const Tileset& set, const std::string& file,
              int& id, TileInfo& tile, std::string& error) {
    if (!readInt(j, "id", id, 0, kMaxTiles - 1, true, error)) return false;
    const std::string where = "tile " + std::to_string(id) + ": ";
    std::string cls;
    // 'type' is consulted only when 'class' is absent or empty.
    if (!readString(j, "class", cls, false, error) || (cls.empty() && !readString(j, "type", cls, false, error))) {
        error = where + error;
        return false;
    }
    tile.className = cls;
    if (j.contains("properties")) {
        if (!j["properties"].is_array()) {
            error = where + "'properties' must be an array";
            return false;
        }
        tile.properties = j["properties"];
    }
    std::string image;
    if (!readString(j, "image", image, false, error)) {
        error = where + error;
        return false;
    }
    if (!image.empty()) {
        auto path = resolveRelative(file, image, error);
        if (!path) {
            error = where + error;
            return false;
        }
        tile.image = *path;
        int iw = 0, ih = 0;
        if (!readInt(j, "imagewidth", iw, 0, kMaxTilePixels, false, error) ||
            !readInt(j, "imageheight", ih, 0, kMaxTilePixels, false, error)) {
            error = where + error;
            return false;
        }
        // Stays zero when the JSON gives no size; the shape bounds below then use the tileset's
        // tile size for that axis.
        tile.imageSize = {iw, ih};
    }
    if (j.contains("objectgroup")) {
        const auto& group = j["objectgroup"];
        const auto objects = group.is_object() ? group.find("objects") : group.end();
        if (!group.is_object() || objects == group.end() || !objects->is_array()) {
            error = where + "'objectgroup' must hold an 'objects' array";
            return false;
        }
        // Checked before any shape is read; 16 shapes mean at most 120 pair tests below.
        if (objects->size() > kMaxShapesPerTile) {
            error = where + "it has " + std::to_string(objects->size()) + " collision shapes; a tile may have at most " +
                    std::to_string(kMaxShapesPerTile);
            return false;
        }
        // A tile drawn bigger than the grid (image collections) keeps its shapes in its own frame.
        const double w = tile.imageSize.x > 0 ? tile.imageSize.x : set.tileWidth;
        const double h = tile.imageSize.y > 0 ? tile.imageSize.y : set.tileHeight;
        for (const auto& object : *objects) {
            auto shape = readShape(object, error);
            if (!shape) {
                error = where + error;
                return false;
            }
            for (const glm::dvec2& p : *shape) {
                // The slack absorbs rounding from rotation. Points are not clamped, so a stored
                // shape may stick out by up to a hundredth of a pixel.
                if (p.x < -0.01 || p.y < -0.01 || p.x > w + 0.01 || p.y > h + 0.01) {
                    error = where + "a collision shape reaches outside the tile";
                    return false;
                }
            }
            // Comparing with the shapes already accepted is enough, since each joins the list
            // afterwards and every pair is met once.
            for (const Outline& other : tile.shapes) {
                if (overlap(other, *shape)) {
                    error = where + "collision shapes overlap (shapes of one tile may only touch)";
                    return false;
                }
            }
            tile.shapes.push_back(std::move(*shape));
        }
    }
    return true;
}

} // namespace

bool Tileset::contains(int localId) const {
    if (localId < 0) return false;
    // An image collection may have gaps in its ids, so the id must have an entry. An atlas numbers
    // its tiles without gaps, and a valid tile there may have no entry at all.
    if (image.empty()) return tiles.contains(localId);
    return localId < tileCount;
}

// Null means that nothing is recorded for the id, not that the tile doesn't exist; contains
// answers that. The pointer refers into the tiles map and lasts only as long as its entry.
const TileInfo* Tileset::tile(int localId) const {
    auto it = tiles.find(localId);
    return it == tiles.end() ? nullptr : &it->second;
}

glm::dvec4 Tileset::sourceRect(int localId) const {
    if (const TileInfo* t = tile(localId); t && !t->image.empty()) return {0, 0, t->imageSize.x, t->imageSize.y};
    // Avoids dividing by zero when no column count was given.
    const int cols = columns > 0 ? columns : 1;
    const int col = localId % cols;
    const int row = localId / cols;
    // With margin 1, spacing 2, 16 by 16 tiles and 8 columns, tile 10 is column 2, row 1, and
    // starts at x = 1 + 2 * 18 = 37, y = 1 + 18 = 19.
    return {margin + col * (tileWidth + spacing), margin + row * (tileHeight + spacing), tileWidth, tileHeight};
}

std::optional<Tileset> parseTileset(const nlohmann::json& json, const std::string& file, const FileProvider& files,
                                    std::string& error) {
    Tileset set;
    set.file = file;
    std::string why;
    auto fail = [&](const std::string& message) {
        error = "tileset " + file + ": " + message;
        return std::nullopt;
    };
    if (!json.is_object()) return fail("not a JSON object");
    if (!readString(json, "name", set.name, false, why) ||
        !readInt(json, "tilewidth", set.tileWidth, 1, kMaxTilePixels, true, why) ||
        !readInt(json, "tileheight", set.tileHeight, 1, kMaxTilePixels, true, why) ||
        !readInt(json, "tilecount", set.tileCount, 0, kMaxTiles, false, why) ||
        !readInt(json, "columns", set.columns, 0, kMaxTiles, false, why) ||
        !readInt(json, "margin", set.margin, 0, kMaxTilePixels, false, why) ||
        !readInt(json, "spacing", set.spacing, 0, kMaxTilePixels, false, why)) {
        return fail(why);
    }
    if (json.contains("tileoffset")) {
        if (!readNumber(json["tileoffset"], "x", set.offset.x, false, why, kMaxTilePixels) ||
            !readNumber(json["tileoffset"], "y", set.offset.y, false, why, kMaxTilePixels)) {
            return fail("tileoffset: " + why);
        }
    }
    std::string image;
    if (!readString(json, "image", image, false, why)) return fail(why);
    if (!image.empty()) {
        auto path = resolveRelative(file, image, why);
        if (!path) return fail(why);
        set.image = *path;
        // sourceRect finds an atlas tile's row and column by dividing by this.
        if (set.columns <= 0) return fail("'columns' must be at least 1 for a tileset with an image");
    }
    if (json.contains("tiles")) {
        const auto& tiles = json["tiles"];
        if (!tiles.is_array()) return fail("'tiles' must be an array");
        if (tiles.size() > static_cast<std::size_t>(kMaxTiles)) {
            return fail("it describes " + std::to_string(tiles.size()) + " tiles; a tileset may have at most " +
                        std::to_string(kMaxTiles));
        }
        for (const auto& t : tiles) {
            int id = 0;
            TileInfo info;
            if (!readTile(t, set, file, id, info, why)) return fail(why);
            // Applies to atlases only: a collection holding tiles 0, 1 and 7 has a count of 3 and
            // is still valid.
            if (!set.image.empty() && id >= set.tileCount) return fail("tile " + std::to_string(id) + " is past 'tilecount'");
            // If an id is listed twice, the later entry replaces the earlier one.
            set.tiles[id] = std::move(info);
        }
    }
    // The game draws the vector twin of an image when there is one.
    auto preferSvg = [&](std::string& path) {
        // "art/tiles.png" becomes "art/tiles.svg" if that exists. An empty path has no dot and is
        // left alone. Sizes and source rectangles keep the numbers from the JSON.
        const auto dot = path.rfind('.');
        if (dot == std::string::npos || path.compare(dot, std::string::npos, ".svg") == 0) return;
        std::string svg = path.substr(0, dot) + ".svg";
        if (files.exists(svg)) path = std::move(svg);
    };
    preferSvg(set.image);
    for (auto& [id, tile] : set.tiles) preferSvg(tile.image);
    return set;
}

} // namespace engine
