/*
 * Turns a Tiled JSON map into objects in a scene and collects problems as text instead of
 * throwing. loadMap runs one MapBuilder, which reads the map header, properties and tilesets
 * first, then walks the layers depth first, since cells and objects are resolved through the
 * sorted tilesets and the map's pixel height. Tile layers become a renderer plus static edge
 * colliders; object layers go through templates, tile defaults and prefabs. Errors, object ids,
 * images and the running limits are kept in the builder and shared by all steps. References
 * between objects are linked last, and only if nothing failed.
 */
#include "engine/scenes/MapLoader.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"
#include "engine/scenes/LayerData.h"
#include "engine/scenes/MapProperties.h"
#include "engine/scenes/Placement.h"
#include "engine/scenes/Prefabs.h"
#include "engine/scenes/PropertyBinder.h"
#include "engine/scenes/TerrainOutline.h"
#include "engine/scenes/TileGrid.h"

namespace engine {

namespace {
/// Stone grips: what stands on a slope stays there unless it is pushed.
constexpr float kTerrainFriction = 1.0f;
} // namespace

std::string MapLoadResult::message() const {
    std::string out;
    for (const std::string& e : errors) {
        // The separator goes in front of later entries, so the text has no trailing newline and is
        // empty when there are no errors.
        if (!out.empty()) out += '\n';
        out += e;
    }
    return out;
}

namespace {

// Limits that keep a hostile file from taking the memory or the time of the machine, each
// checked before anything of that size is made. Real levels stay far below them.
constexpr int kMaxMapTiles = 1 << 16;           // per side
// 65536 cells, for example 256 by 256. A side may be longer than that as long as the other is
// short enough.
constexpr long kMaxMapCells = 1L << 16;         // width × height
// 262144 cells, so four layers that fill the largest permitted map still load.
constexpr long kMaxLayerCells = 4 * kMaxMapCells; // all tile layers together
constexpr int kMaxLayers = 256;                 // layers of every kind, groups and their contents included
constexpr std::size_t kMaxObjects = 4096;       // placed objects in all object layers
constexpr double kMaxMapPixels = 1 << 20;       // per side; keeps the outline arithmetic exact
// The error list can grow to one more than this: entry 51 is the closing "too many errors" note,
// and its presence is what stopped() tests.
constexpr std::size_t kMaxErrors = 50;
constexpr std::size_t kMaxPoints = 4096;
constexpr std::size_t kCollidersPerBody = 64;

/// A template file (.tj): the object it stands for and the tileset its gid refers to.
struct Template {
    // Still raw JSON, so that readObject can lay the placed object's members over it.
    nlohmann::json object;
    // Its firstGid follows the numbering of the template file, not that of the map, so it must not
    // be mixed into the map's tileset list.
    std::optional<PlacedTileset> tileset;
};

// Serves a single load: the counters, caches and result start empty, are never reset, and run()
// moves the result out.
class MapBuilder {
public:
    MapBuilder(Scene& scene, const FileProvider& files, std::string path)
        : scene_(scene), files_(files), path_(std::move(path)) {}

    MapLoadResult run() {
        std::string error;
        auto map = readJsonFile(files_, path_, error);
        if (!map) {
            fail(error);
        } else if (readMap(*map)) {
            // A null parent puts the layers at the top level of the scene. The offset is in pixels
            // and grows on the way down through groups.
            readLayers(*map, nullptr, {0.0, 0.0});
            // Linking waits until all layers are read because a property may refer to an object
            // that comes later in the file. After any error it is skipped, since the referenced
            // objects may not have been built.
            if (result_.errors.empty()) binder_.link(result_.objects);
        }
        // The result is a member, so without the move it would be copied.
        return std::move(result_);
    }

private:
    // --- errors ---
    void fail(const std::string& message) {
        // Messages built from a "where" text already begin with the path and are not prefixed
        // again. With 50 entries present the next failure adds the closing note, and failures
        // after that are dropped.
        if (result_.errors.size() < kMaxErrors) {
            result_.errors.push_back(message.starts_with(path_) ? message : path_ + ": " + message);
        } else if (result_.errors.size() == kMaxErrors) {
            result_.errors.push_back(path_ + ": too many errors; stopped");
        }
    }
    // True only once the closing note is in, at 51 entries. The layer and object loops poll it so
    // that a badly broken file ends early.
    bool stopped() const { return result_.errors.size() > kMaxErrors; }

    // --- the map ---
    bool readMap(const nlohmann::json& map) {
        std::string why;
        if (!map.is_object()) {
            fail("not a map (the top level must be a JSON object)");
            return false;
        }
        // These starting values stand when the optional fields are absent, so a map that names no
        // type or orientation is taken as an orthogonal map.
        std::string type = "map", orientation = "orthogonal";
        bool infinite = false;
        if (!readString(map, "type", type, false, why) || !readString(map, "orientation", orientation, false, why) ||
            !readBool(map, "infinite", infinite, why) || !readInt(map, "width", width_, 1, kMaxMapTiles, true, why) ||
            !readInt(map, "height", height_, 1, kMaxMapTiles, true, why) ||
            !readInt(map, "tilewidth", tileWidth_, 1, kMaxTilePixels, true, why) ||
            !readInt(map, "tileheight", tileHeight_, 1, kMaxTilePixels, true, why)) {
            fail(why);
            return false;
        }
        // fail() returns nothing, so the comma operator supplies the false that the caller needs.
        if (type != "map") return fail("not a map (type is " + inQuotes(type) + ")"), false;
        if (orientation != "orthogonal") return fail("only orthogonal maps are supported"), false;
        if (infinite) return fail("infinite maps are not supported (uncheck Infinite in the map properties)"), false;
        // Both sides can be within their own limit and still be too much together: 300 by 200
        // gives 60000 cells and passes, 300 by 300 gives 90000 and is refused.
        if (static_cast<long>(width_) * height_ > kMaxMapCells) {
            fail("the map has " + std::to_string(static_cast<long>(width_) * height_) + " cells (" +
                 std::to_string(width_) + " by " + std::to_string(height_) + "); a map may have at most " +
                 std::to_string(kMaxMapCells));
            return false;
        }
        // The bound itself is allowed: 65536 columns of 16 pixels make exactly 1048576 and pass.
        if (static_cast<double>(width_) * tileWidth_ > kMaxMapPixels ||
            static_cast<double>(height_) * tileHeight_ > kMaxMapPixels) {
            fail("the map is wider or higher than " + std::to_string(static_cast<long>(kMaxMapPixels)) + " pixels");
            return false;
        }
        // Has to be set before any layer is read, because both the tile frames and the object
        // placements are computed from it.
        mapHeightPixels_ = static_cast<double>(height_) * tileHeight_;

        auto props = readProperties(map.value("properties", nlohmann::json()), why);
        if (!props) return fail("map properties: " + why), false;
        for (const MapProperty& p : *props) {
            nlohmann::json value = toSceneValue(p, path_, why);
            if (value.is_null()) {
                fail("map property " + inQuotes(p.name) + ": " + why);
                // Goes on to the next property, so one load reports every bad one.
                continue;
            }
            scene_.properties().set(p.name, std::move(value));
        }
        // Tilesets are read even after a bad map property, so their problems show up in the same
        // run. The second test then keeps the layers from being read.
        return readTilesets(map) && result_.errors.empty();
    }

    bool readTilesets(const nlohmann::json& map) {
        auto it = map.find("tilesets");
        // A map without tilesets is valid; it just cannot hold tiles of its own.
        if (it == map.end()) return true;
        if (!it->is_array()) return fail("'tilesets' must be an array"), false;
        for (const auto& entry : *it) {
            std::string why;
            int firstGid = 0;
            if (!readInt(entry, "firstgid", firstGid, 1, 1 << 28, true, why)) return fail("tileset: " + why), false;
            auto set = tilesetFrom(entry, path_, why);
            if (!set) return fail(why), false;
            noteImages(*set);
            tilesets_.push_back({static_cast<std::uint32_t>(firstGid), std::move(set)});
        }
        // Files may list tilesets in any order. Sorting puts equal firstgids side by side, so the
        // check below needs to compare only neighbours: 101, 1, 101 becomes 1, 101, 101 and the
        // last pair is caught.
        std::sort(tilesets_.begin(), tilesets_.end(),
                  [](const PlacedTileset& a, const PlacedTileset& b) { return a.firstGid < b.firstGid; });
        for (std::size_t i = 1; i < tilesets_.size(); ++i) {
            if (tilesets_[i].firstGid == tilesets_[i - 1].firstGid) return fail("two tilesets share a firstgid"), false;
        }
        return true;
    }

    /// An embedded tileset, or the external one its "source" names (read once per load).
    std::shared_ptr<const Tileset> tilesetFrom(const nlohmann::json& entry, const std::string& base, std::string& error) {
        std::string source;
        if (!readString(entry, "source", source, false, error)) return nullptr;
        // Without a source the entry itself is the tileset. It is parsed in place and not cached,
        // as it has no file to be known by.
        if (source.empty()) {
            auto set = parseTileset(entry, base, files_, error);
            return set ? std::make_shared<const Tileset>(std::move(*set)) : nullptr;
        }
        // The source is relative to the file holding the entry, which is the map or a template.
        // The resolved path is the cache key, so a map and a template in different folders that
        // name the same file share one Tileset.
        auto file = resolveRelative(base, source, error);
        if (!file) return nullptr;
        if (auto cached = externalTilesets_.find(*file); cached != externalTilesets_.end()) return cached->second;
        auto document = readJsonFile(files_, *file, error);
        if (!document) return nullptr;
        auto set = parseTileset(*document, *file, files_, error);
        if (!set) return nullptr;
        auto shared = std::make_shared<const Tileset>(std::move(*set));
        // Stored only after a successful parse, so a broken tileset is tried again, and reported
        // again, at its next use.
        externalTilesets_[*file] = shared;
        return shared;
    }

    // Covers both kinds of tileset: one image for the whole set, or an image per tile. Images are
    // recorded whether or not a layer uses the tiles, and the set in the result drops repeats.
    void noteImages(const Tileset& set) {
        if (!set.image.empty()) result_.images.insert(set.image);
        for (const auto& [id, tile] : set.tiles) {
            if (!tile.image.empty()) result_.images.insert(tile.image);
        }
    }

    // --- layers ---
    void readLayers(const nlohmann::json& owner, Transform* parent, glm::dvec2 offset) {
        auto it = owner.find("layers");
        if (it == owner.end()) return;
        if (!it->is_array()) return fail("'layers' must be an array");
        for (const auto& layer : *it) {
            if (stopped()) return;
            // The count runs across the whole tree, not per group. As each nesting level uses up
            // at least one layer, this also bounds how deep readLayers and readLayer call each
            // other.
            if (++layers_ > kMaxLayers) return fail("the map has more than " + std::to_string(kMaxLayers) + " layers");
            readLayer(layer, parent, offset);
        }
    }

    void readLayer(const nlohmann::json& layer, Transform* parent, glm::dvec2 offset) {
        std::string why, name, type;
        bool visible = true;
        double opacity = 1.0;
        glm::dvec2 own{0.0};
        if (!readString(layer, "name", name, false, why) || !readString(layer, "type", type, true, why) ||
            !readBool(layer, "visible", visible, why) || !readNumber(layer, "opacity", opacity, false, why) ||
            !readNumber(layer, "offsetx", own.x, false, why, kMaxMapPixels) ||
            !readNumber(layer, "offsety", own.y, false, why, kMaxMapPixels)) {
            return fail("layer " + inQuotes(name) + ": " + why);
        }
        // Begins with path_, which fail() relies on to avoid a doubled prefix.
        const std::string where = path_ + ": layer " + inQuotes(name);
        auto props = readProperties(layer.value("properties", nlohmann::json()), why);
        if (!props) return fail(where + ": " + why);
        // "collision": false keeps a tile layer's tiles drawn but not solid (backdrops).
        bool solid = true;
        auto collision = std::find_if(props->begin(), props->end(), [](const MapProperty& p) { return p.name == "collision"; });
        if (collision != props->end()) {
            if (type != "tilelayer" || collision->type != "bool" || !collision->value.is_boolean()) {
                return fail(where + ": field 'collision': expects bool, on a tile layer");
            }
            solid = collision->value.get<bool>();
            // Taken out because it is an instruction to the loader, not a component field, and the
            // remaining properties go to the binder. The value is read first, since erasing
            // invalidates the iterator.
            props->erase(collision);
        }
        // Offsets add up through the groups: a layer at 16 inside a group at 32 places its
        // contents at 48. The sum goes into the contents' coordinates and the layer's transform is
        // not moved here; doing both would count it twice.
        offset += own;
        // The object exists before its contents are read, as they are attached to it. If reading
        // them fails it stays behind in the scene, as part of the partial build.
        GameObject& object = scene_.createObject(name.empty() ? type : name, parent);
        if (type == "tilelayer") {
            readTileLayer(layer, object, offset, static_cast<float>(std::clamp(opacity, 0.0, 1.0)), solid, where);
        } else if (type == "objectgroup") {
            readObjects(layer, object, offset);
        } else if (type == "group") {
            readLayers(layer, &object.transform(), offset);
        } else {
            return fail(where + ": " + type + " layers are not supported (place an object with a sprite instead)");
        }
        // Runs after the contents, so the components that the tile layer reader adds are already
        // on the object when its properties are bound.
        binder_.apply(object, *props, where);
        // Hidden layers still load; their objects start inactive.
        if (!visible) object.setActive(false);
    }

    void readTileLayer(const nlohmann::json& layer, GameObject& object, glm::dvec2 offset, float opacity, bool solid,
                       const std::string& where) {
        std::string why, encoding, compression;
        int w = 0, h = 0;
        if (!readInt(layer, "width", w, 1, kMaxMapTiles, true, why) || !readInt(layer, "height", h, 1, kMaxMapTiles, true, why) ||
            !readString(layer, "encoding", encoding, false, why) || !readString(layer, "compression", compression, false, why)) {
            return fail(where + ": " + why);
        }
        // A layer may be smaller than the map but not larger.
        if (w > width_ || h > height_) return fail(where + ": the layer is larger than the map");
        // Added up before decoding, so the limit is applied before the memory for the cells is
        // taken.
        layerCells_ += static_cast<long>(w) * h;
        if (layerCells_ > kMaxLayerCells) {
            return fail(where + ": the tile layers have more than " + std::to_string(kMaxLayerCells) + " cells in all");
        }
        if (layer.contains("chunks")) return fail(where + ": chunked (infinite) layers are not supported");
        auto data = layer.find("data");
        if (data == layer.end()) return fail(where + ": 'data' is missing");
        auto cells = decodeLayerData(*data, encoding, compression, static_cast<std::size_t>(w) * static_cast<std::size_t>(h), why);
        if (!cells) return fail(where + ": " + why);
        for (std::uint32_t& c : *cells) {
            // An entry with id 0 is empty even when flip bits are set. Clearing it whole gives the
            // steps below a single form of empty cell.
            if (TileGid::decode(c).id == 0) c = 0;
        }
        // The result is a row by row index, negative if all cells are known. In a layer 10 wide,
        // index 23 is reported as column 3 (23 % 10), row 2 (23 / 10).
        if (const long bad = firstUnknownCell(*cells, tilesets_); bad >= 0) {
            return fail(where + ": the tile at column " + std::to_string(bad % w) + ", row " + std::to_string(bad / w) +
                        " (id " + std::to_string(TileGid::decode((*cells)[static_cast<std::size_t>(bad)]).id) +
                        ") is in no tileset of the map");
        }
        const GridFrame frame{tileWidth_, tileHeight_, mapHeightPixels_, offset};
        // Comes before the renderer so that the body is the first component, and before
        // buildTerrain, whose colliders look for it.
        if (solid) addTerrainBody(object);
        auto& renderer = object.addComponent<TileLayerRenderer>();
        // Counts tile layers in file order across all groups, so a later layer gets a higher
        // sorting order.
        renderer.sortingOrder = drawOrder_++;
        renderer.color.a = opacity;
        renderer.width = w;
        renderer.height = h;
        renderer.runs = layerRuns(*cells, w, tilesets_, frame);
        // Cells become collision shapes, shapes become merged outlines, and outlines are split
        // into loops, open surfaces and walls for buildTerrain.
        if (solid) buildTerrain(object, splitWalls(traceOutlines(layerShapes(*cells, w, tilesets_, frame))));
        // Moved last, because the runs and the terrain above are both computed from these cells.
        renderer.cells = std::move(*cells);
    }

    static std::vector<glm::vec2> toWorld(const Outline& line, glm::dvec2 origin) {
        std::vector<glm::vec2> points;
        points.reserve(line.size());
        // The subtraction and the division are done in double, and only the result is narrowed to
        // float.
        for (const glm::dvec2& p : line) points.push_back(glm::vec2((p - origin) / kPixelsPerUnit));
        return points;
    }

    /// Solid terrain sits on static bodies of its own. Each collider looks for the nearest body up
    /// its hierarchy; as the first component of its object that body is found at once, and no body
    /// carries more than kCollidersPerBody colliders (the physics engine removes a body's shapes one
    /// by one from a list), so starting and leaving a scene take time linear in the terrain.
    static void addTerrainBody(GameObject& object) {
        object.addComponent<Rigidbody2D>().setBodyType(Rigidbody2D::BodyType::Static);
    }

    /// Loops and open lines on the layer's object; every wall on a child object of its own,
    /// placed at the wall's middle. Terrain of more than kCollidersPerBody pieces goes on further
    /// child objects with the layer's name (what a character riding the ground sees), each with
    /// its body.
    void buildTerrain(GameObject& layer, const TerrainPieces& pieces) {
        GameObject* holder = &layer;
        std::size_t held = 0;
        // Gives the object for the next piece and counts that piece. Pieces 1 to 64 stay on the
        // layer; for piece 65 held is already 64, so a new child is made and the count restarts at
        // 1 for the piece about to go there. 130 pieces are split 64, 64 and 2. The count carries
        // on through all three loops below.
        auto nextHolder = [&]() -> GameObject& {
            if (held++ < kCollidersPerBody) return *holder;
            holder = &scene_.createObject(layer.name(), &layer.transform());
            addTerrainBody(*holder);
            held = 1;
            return *holder;
        };
        for (const Outline& loop : pieces.loops) {
            auto& chain = nextHolder().addComponent<EdgeCollider2D>();
            chain.setLoop(true);
            chain.setFriction(kTerrainFriction);
            chain.setPoints(toWorld(loop, {0.0, 0.0}));
        }
        for (const Outline& line : pieces.surfaces) {
            auto& chain = nextHolder().addComponent<EdgeCollider2D>();
            chain.setFriction(kTerrainFriction);
            chain.setPoints(toWorld(line, {0.0, 0.0}));
        }
        for (const Outline& wall : pieces.walls) {
            const glm::dvec2 middle = (wall[0] + wall[1]) * 0.5;
            // The child has no body of its own, so its collider finds the holder's body one level
            // up. That is why a wall counts as one of the holder's pieces.
            GameObject& child = scene_.createObject("wall", &nextHolder().transform());
            child.transform().setLocalPosition(glm::vec3(glm::vec2(middle / kPixelsPerUnit), 0.0f));
            auto& edge = child.addComponent<EdgeCollider2D>();
            edge.setFriction(kTerrainFriction);
            // The points are relative to the middle that the child was placed at. A wall from (64,
            // 0) to (64, 96) has its middle at (64, 48), leaving (0, -48) and (0, 48), before
            // scaling.
            edge.setPoints(toWorld(wall, middle));
        }
    }

    // --- objects ---
    void readObjects(const nlohmann::json& layer, GameObject& group, glm::dvec2 offset) {
        auto it = layer.find("objects");
        if (it == layer.end()) return;
        if (!it->is_array()) return fail("'objects' must be an array");
        // The whole list is counted before its first object is built, so a list that goes over the
        // limit builds nothing.
        objectCount_ += it->size();
        if (objectCount_ > kMaxObjects) {
            return fail("the map has more than " + std::to_string(kMaxObjects) + " objects");
        }
        for (const auto& object : *it) {
            if (stopped()) return;
            readObject(object, group, offset);
        }
    }

    std::optional<Template> loadTemplate(const std::string& reference, std::string& error) {
        auto file = resolveRelative(path_, reference, error);
        if (!file) return std::nullopt;
        // Keyed by resolved path, so many objects using one template read it once. The caller gets
        // a copy and can change it freely.
        if (auto cached = templates_.find(*file); cached != templates_.end()) return cached->second;
        auto document = readJsonFile(files_, *file, error);
        if (!document) return std::nullopt;
        Template t;
        if (!document->is_object() || !document->contains("object") || !(*document)["object"].is_object()) {
            error = "template " + *file + " holds no object";
            return std::nullopt;
        }
        t.object = (*document)["object"];
        if (document->contains("tileset")) {
            const auto& entry = (*document)["tileset"];
            int firstGid = 0;
            if (!readInt(entry, "firstgid", firstGid, 1, 1 << 28, true, error)) {
                error = "template " + *file + ": tileset: " + error;
                return std::nullopt;
            }
            // The source inside a template is relative to the template file, hence its path as the
            // base instead of the map's.
            auto set = tilesetFrom(entry, *file, error);
            if (!set) return std::nullopt;
            noteImages(*set);
            t.tileset = PlacedTileset{static_cast<std::uint32_t>(firstGid), std::move(set)};
        }
        templates_[*file] = t;
        return t;
    }

    // Builds one placed object: merge with the template, find the tile, settle class and
    // properties, compute the placement, then run the prefab. A failure at any step reports the
    // object and returns, and the caller goes on with the next one.
    void readObject(const nlohmann::json& raw, GameObject& group, glm::dvec2 offset) {
        std::string why;
        int id = 0;
        if (!raw.is_object() || !readInt(raw, "id", id, 1, 1 << 30, true, why)) {
            // For something that is not an object readInt is never called, so the reason is still
            // empty and the fallback text is used.
            return fail("object: " + (why.empty() ? std::string("not a JSON object") : why));
        }
        std::string name;
        // Only a first try for the messages below, so its result is ignored. The name is read
        // again, with its error checked, once the template is merged in.
        readString(raw, "name", name, false, why);
        std::string where = path_ + ": object " + std::to_string(id) + " " + inQuotes(name);
        if (result_.objects.contains(id)) return fail(where + ": another object has the same id");

        // The object's own members over its template's.
        nlohmann::json object = raw;
        std::optional<TileRef> tile;
        std::vector<MapProperty> props;
        std::string templateRef;
        if (!readString(raw, "template", templateRef, false, why)) return fail(where + ": " + why);
        if (!templateRef.empty()) {
            auto t = loadTemplate(templateRef, why);
            if (!t) return fail(where + ": " + why);
            object = t->object;
            for (const auto& [key, value] : raw.items()) {
                // Each member replaces the template's: a template of 32 by 32 with an own width of
                // 64 gives 64 by 32. Properties are left out because replacing the list would lose
                // the template's entries; they are merged further down.
                if (key != "properties") object[key] = value;
            }
            auto base = readProperties(t->object.value("properties", nlohmann::json()), why);
            if (!base) return fail(where + ": template: " + why);
            props = std::move(*base);
            // A template's tile is named through the template's own tileset reference.
            if (!raw.contains("gid") && t->tileset && t->object.contains("gid")) {
                std::uint32_t rawGid = 0;
                if (!readGid(t->object, rawGid, why)) return fail(where + ": template: " + why);
                // Looked up in the template's tileset alone, because the same number can mean a
                // different tile in the map.
                tile = findTile({*t->tileset}, rawGid);
                if (!tile) return fail(where + ": the template's tile is not in its tileset");
            }
        }
        if (!readString(object, "name", name, false, why)) return fail(where + ": " + why);
        where = path_ + ": object " + std::to_string(id) + " " + inQuotes(name);
        // Reached when the object has its own gid, or when its template gives a gid without a
        // tileset. Such numbers follow the map's tilesets.
        if (!tile && object.contains("gid")) {
            std::uint32_t rawGid = 0;
            if (!readGid(object, rawGid, why)) return fail(where + ": " + why);
            tile = findTile(tilesets_, rawGid);
            if (!tile) return fail(where + ": its tile (gid " + std::to_string(TileGid::decode(rawGid).id) + ") is in no tileset of the map");
        }

        std::string className;
        // "class" wins; "type" is read only when it is absent or empty. If both are empty, the
        // class of the object's tile is used.
        if (!readString(object, "class", className, false, why) ||
            (className.empty() && !readString(object, "type", className, false, why))) {
            return fail(where + ": " + why);
        }
        const TileInfo* tileInfo = tile ? tile->set->tile(tile->localId) : nullptr;
        if (className.empty() && tileInfo) className = tileInfo->className;

        // Tile defaults, then template, then the object's own values.
        auto own = readProperties(raw.value("properties", nlohmann::json()), why);
        if (!own) return fail(where + ": " + why);
        if (tileInfo) {
            auto tileProps = readProperties(tileInfo->properties, why);
            if (!tileProps) return fail(where + ": tile properties: " + why);
            props = mergeProperties(std::move(*tileProps), props);
        }
        // The second list overrides the first. With speed 2 on the tile and 3 in the template, an
        // object that sets none gets 3, and one that sets 5 gets 5.
        props = mergeProperties(std::move(props), *own);

        MapObjectGeometry geometry;
        bool visible = true;
        if (!readNumber(object, "x", geometry.origin.x, false, why, kMaxMapPixels) ||
            !readNumber(object, "y", geometry.origin.y, false, why, kMaxMapPixels) ||
            !readNumber(object, "width", geometry.size.x, false, why, kMaxMapPixels) ||
            !readNumber(object, "height", geometry.size.y, false, why, kMaxMapPixels) ||
            !readNumber(object, "rotation", geometry.rotation, false, why, 1e6) || !readBool(object, "visible", visible, why)) {
            return fail(where + ": " + why);
        }
        if (geometry.size.x < 0 || geometry.size.y < 0) return fail(where + ": width and height must not be negative");
        geometry.origin += offset;
        // In Tiled a tile object's position is by default its bottom left corner, while a
        // rectangle's is its top left, so the placement must know which kind it has.
        geometry.tileObject = tile.has_value();
        // One missing side is enough to take the tile's size for both, so 0 by 40 does not keep
        // its 40.
        if (tile && (geometry.size.x == 0 || geometry.size.y == 0)) geometry.size = tilePixelSize(*tile);
        const WorldPlacement placement = placeInWorld(geometry, mapHeightPixels_);
        checkPlacement(geometry, placement, where);

        PrefabContext context(scene_);
        context.className = className;
        context.name = name;
        context.position = placement.position;
        context.size = placement.size;
        context.rotation = placement.rotation;
        context.objectId = id;
        if (tile) {
            context.flipX = tile->gid.flipH;
            context.flipY = tile->gid.flipV;
        }
        for (const char* key : {"polygon", "polyline"}) {
            if (!object.contains(key)) continue;
            const auto& points = object[key];
            // A closed shape needs three corners, an open line two ends.
            const std::size_t least = std::string_view(key) == "polygon" ? 3 : 2;
            if (!points.is_array() || points.size() < least || points.size() > kMaxPoints) {
                return fail(where + ": a " + key + " needs " + std::to_string(least) + " to " + std::to_string(kMaxPoints) + " points");
            }
            for (const auto& p : points) {
                glm::dvec2 v{0.0};
                if (!readNumber(p, "x", v.x, true, why, kMaxMapPixels) || !readNumber(p, "y", v.y, true, why, kMaxMapPixels)) {
                    return fail(where + ": " + key + ": " + why);
                }
                // Points stay relative to the object's origin. The file's y runs down and the
                // world's runs up, so (32, -64) in pixels points up by 64 before scaling.
                context.points.emplace_back(static_cast<float>(v.x / kPixelsPerUnit), static_cast<float>(-v.y / kPixelsPerUnit));
            }
        }

        GameObject* root = nullptr;
        if (className.empty()) {
            root = &scene_.createObject(name);
        } else {
            const Prefabs::Builder* build = Prefabs::find(className);
            if (!build) return fail(where + ": unknown class " + inQuotes(className));
            // The context must be complete by now, as it is all the prefab gets. A null return
            // means that it refuses the object, with an optional reason in context.error.
            root = (*build)(context);
            if (!root) {
                return fail(where + ": class " + inQuotes(className) + " refused it" +
                            (context.error.empty() ? std::string() : ": " + context.error));
            }
        }
        // Falls back from the object's name to its class, then to "object".
        root->setName(name.empty() ? (className.empty() ? "object" : className) : name);
        root->transform().setParent(&group.transform(), false);
        // Position and rotation are set after the prefab has run and the parent is in place, so
        // the map's values replace any that the prefab gave its root.
        root->transform().setPosition({placement.position, 0.0f});
        root->transform().setRotation(glm::angleAxis(glm::radians(placement.rotation), glm::vec3(0.0f, 0.0f, 1.0f)));
        // From here on the id is taken. The linking step at the end finds its targets in this
        // table.
        result_.objects[id] = root;
        binder_.apply(*root, props, where);
        if (!visible) root->setActive(false);
    }

    /// Placements a map can hold but no level means: what falls for ever below the map or is
    /// too small for the physics to keep on the ground.
    void checkPlacement(const MapObjectGeometry& geometry, const WorldPlacement& placement, const std::string& where) {
        const glm::dvec2 size = geometry.size;
        // A side of exactly 0 is not reported, since point objects have no size: 0 by 0 passes,
        // 0.5 by 32 gets a warning.
        if ((size.x > 0.0 && size.x < 1.0) || (size.y > 0.0 && size.y < 1.0)) {
            result_.warnings.push_back(where + ": it is " + number(size.x) + " by " + number(size.y) +
                                       " pixels; a rectangle must be at least a pixel wide and high");
        }
        const glm::dvec2 extent = glm::dvec2(width_ * tileWidth_, height_ * tileHeight_) / kPixelsPerUnit;
        const glm::dvec2 at = placement.position;
        // Tests the placed position only, not the area the object covers, and a position right on
        // the map's edge counts as inside.
        if (at.x < 0.0 || at.y < 0.0 || at.x > extent.x || at.y > extent.y) {
            result_.warnings.push_back(where + ": it is outside the map, at (" + number(at.x) + ", " + number(at.y) +
                                       "); the map spans (0, 0) to (" + number(extent.x) + ", " + number(extent.y) + ")");
        }
    }

    static std::string number(double v) {
        char text[32];
        // %g drops trailing zeros, so 0.5 prints as 0.5 where std::to_string would give 0.500000.
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }

    static bool readGid(const nlohmann::json& object, std::uint32_t& out, std::string& error) {
        auto it = object.find("gid");
        // The full 32 bits are allowed because the top ones hold flip flags: 2147483649 is tile 1
        // flipped horizontally, which a signed int could not hold. Negative and fractional numbers
        // are refused.
        if (it == object.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFull) {
            error = "'gid' must be a 32-bit unsigned tile id";
            return false;
        }
        out = static_cast<std::uint32_t>(it->get<std::uint64_t>());
        return true;
    }

    // The scene and the file provider are borrowed and must outlive the builder.
    Scene& scene_;
    const FileProvider& files_;
    std::string path_;
    MapLoadResult result_;
    int width_ = 0;
    int height_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    double mapHeightPixels_ = 0.0;
    int drawOrder_ = 0;
    int layers_ = 0;
    long layerCells_ = 0;
    std::size_t objectCount_ = 0;
    std::vector<PlacedTileset> tilesets_;
    std::map<std::string, std::shared_ptr<const Tileset>> externalTilesets_;
    std::map<std::string, Template> templates_;
    // Declared after path_, which its initialiser reads. The callback holds this, so a builder
    // must not be copied or moved; loadMap runs it where it is created.
    PropertyBinder binder_{path_, [this](const std::string& message) { fail(message); }};
};

} // namespace

MapLoadResult loadMap(Scene& scene, const FileProvider& files, const std::string& path) {
    // Runs once, on the first load, and before the builder so that the type's name is known when
    // properties are bound.
    static const bool registered = [] {
        ComponentTypes::add<TileLayerRenderer>("TileLayerRenderer");
        return true;
    }();
    (void)registered;
    return MapBuilder(scene, files, path).run();
}

} // namespace engine
