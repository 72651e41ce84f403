/*
 * Feeds the map loader broken input and checks that it answers with a fitting error. Most cases
 * start from one small valid map, change a single thing in it and look for a given text among the
 * errors. Others replace the file's text altogether, to test JSON faults, nesting, repeated keys
 * and the size cap. The last test loads stored inputs from a folder through the fuzzer's own
 * split. Each case gets a new Scene, so objects built by one load cannot affect the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/engine/scenes/MapFixture.h"
#include "tests/fuzz/FuzzInput.h"

namespace engine::testmaps {
namespace {

using nlohmann::json;

// Four tiles of 32 by 32 in one row. With firstgid 1 they take the map ids 1 to 4, and a cell of 0
// is empty, so 77 belongs to no tileset.
json tileset(std::vector<json> tiles) {
    return {{"firstgid", 1}, {"name", "t"}, {"tilewidth", 32}, {"tileheight", 32}, {"tilecount", 4},
            {"columns", 4}, {"image", "t.png"}, {"tiles", std::move(tiles)}};
}

// Describes only tile 0 of the tileset, which is id 1 in the map's cells. json::array is spelled
// out because a bare braced list of name and value pairs would turn into an object.
json tileWithShapes(std::vector<json> objects) { return json::array({{{"id", 0}, {"objectgroup", {{"objects", std::move(objects)}}}}}); }

json polygon(std::vector<std::pair<double, double>> points) {
    json pts = json::array();
    // The polygon's own origin is (0, 0), so the points given are positions within the tile.
    for (auto [x, y] : points) pts.push_back({{"x", x}, {"y", y}});
    return {{"x", 0}, {"y", 0}, {"polygon", pts}};
}

/// A valid map: a tile layer with one tile, an object layer with two objects.
json baseMap() {
    std::vector<std::uint32_t> cells(100, 0);
    // Index 95 in rows of 10 is column 5 of row 9, the bottom row.
    cells[95] = 1;
    return makeMap({{{"type", "tilelayer"}, {"name", "ground"}, {"width", 10}, {"height", 10}, {"data", cells}},
                    objectLayer({object(1, "a", "", 0, 0), object(2, "b", "", 32, 0)})},
                   {tileset(tileWithShapes({{{"x", 0}, {"y", 0}, {"width", 32}, {"height", 32}}}))});
}

// Relies on baseMap putting the object layer second. Index 0 is object 1 'a' and index 1 is object
// 2 'b'. The reference points into the map, so a case edits it in place.
json& objectOf(json& map, int index) { return map["layers"][1]["objects"][index]; }

// The cases below change this map, so it has to load by itself; otherwise an error could come from
// the base and not from the change.
TEST_F(MapTest, TheBaseOfTheBrokenCasesLoads) {
    const MapLoadResult r = load(baseMap());
    EXPECT_TRUE(r.ok()) << r.message();
}

// Limits are mostly tested just past the edge: 32769 by 2 is 65538 cells against 65536, and 257
// layers stand against 256. The pixel limit is reached with few cells, as 600 tiles of 4096 pixels
// are 2457600 pixels wide.
TEST_F(MapTest, BrokenMapsGiveAClearErrorAndNoCrash) {
    struct Case {
        const char* what;
        // Edits the map in place; it gets a copy made for this case alone.
        std::function<void(json&)> breakIt;
        // A part of the expected error, not all of it.
        const char* message;
    } cases[] = {
        {"top level not an object", [](json& m) { m = json::array({1, 2}); }, "not a map"},
        {"zero tile width", [](json& m) { m["tilewidth"] = 0; }, "'tilewidth' must be a whole number from 1"},
        {"negative tile height", [](json& m) { m["tileheight"] = -32; }, "'tileheight' must be a whole number from 1"},
        {"fractional width", [](json& m) { m["width"] = 10.5; }, "'width' must be a whole number"},
        {"width as text", [](json& m) { m["width"] = "10"; }, "'width' must be a whole number"},
        {"too many cells", [](json& m) { m["width"] = 2048; m["height"] = 2048; },
         "the map has 4194304 cells (2048 by 2048); a map may have at most 65536"},
        {"two cells too many", [](json& m) { m["width"] = 32769; m["height"] = 2; }, "the map has 65538 cells"},
        {"too many pixels", [](json& m) { m["width"] = 600; m["height"] = 1; m["tilewidth"] = 4096; },
         "the map is wider or higher than 1048576 pixels"},
        {"too many layer cells",
         [](json& m) {
             // 256 by 256 is 65536 cells, exactly the most a map may have, so the map's own size
             // passes and the sum over the layers is what fails.
             m["width"] = 256;
             m["height"] = 256;
             json big = {{"type", "tilelayer"}, {"name", "big"}, {"width", 256}, {"height", 256},
                         {"data", std::vector<int>(256 * 256, 0)}};
             // Four such layers come to exactly 262144 cells, which is allowed; the fifth goes
             // over.
             m["layers"] = json::array({big, big, big, big, big});
         },
         "layer 'big': the tile layers have more than 262144 cells in all"},
        {"too many layers", [](json& m) { m["layers"] = std::vector<json>(257, objectLayer(json::array())); },
         "the map has more than 256 layers"},
        {"too many layers in groups",
         [](json& m) {
             // Each group holds 200 layers, below the limit of 256, so the error depends on nested
             // layers being counted across groups.
             json group = {{"type", "group"}, {"name", "g"}, {"layers", std::vector<json>(200, objectLayer(json::array()))}};
             m["layers"] = json::array({group, group});
         },
         "the map has more than 256 layers"},
        {"too many objects",
         [](json& m) {
             json objects = json::array();
             // The ids all differ, so the count is the only fault and the check for duplicate ids
             // has nothing to report.
             for (int id = 1; id <= 4097; ++id) objects.push_back(object(id, "o", "", 0, 0));
             m["layers"] = json::array({objectLayer(objects)});
         },
         "the map has more than 4096 objects"},
        {"too many objects in all layers",
         [](json& m) {
             // The layers hold 2048 and 2049 objects. Each is under the limit of 4096, but
             // together they have 4097, so the count must run over the whole map.
             json first = json::array(), second = json::array();
             for (int id = 1; id <= 2048; ++id) first.push_back(object(id, "o", "", 0, 0));
             // Carries on from the first layer's ids, since two objects may not share an id even
             // in different layers.
             for (int id = 2049; id <= 4097; ++id) second.push_back(object(id, "o", "", 0, 0));
             m["layers"] = json::array({objectLayer(first), objectLayer(second)});
         },
         "the map has more than 4096 objects"},
        {"too many properties",
         [](json& m) { objectOf(m, 0)["properties"] = std::vector<json>(4097, {{"name", "tag"}, {"type", "string"}, {"value", "x"}}); },
         "there are 4097 properties; an object may have at most 4096"},
        {"too many tiles described",
         [](json& m) { m["tilesets"][0]["tiles"] = std::vector<json>(65537, {{"id", 0}}); },
         "it describes 65537 tiles; a tileset may have at most 65536"},
        {"too many shapes on a tile",
         [](json& m) {
             json shapes = json::array();
             // Shapes one pixel wide, side by side from x = 0 to 17: inside the 32-pixel tile and
             // not overlapping, so that only their number is wrong.
             for (int i = 0; i < 17; ++i) shapes.push_back({{"x", i}, {"y", 0}, {"width", 1}, {"height", 1}});
             m["tilesets"][0]["tiles"] = tileWithShapes(shapes);
         },
         "tile 0: it has 17 collision shapes; a tile may have at most 16"},
        {"infinite", [](json& m) { m["infinite"] = true; }, "infinite maps are not supported"},
        {"isometric", [](json& m) { m["orientation"] = "isometric"; }, "only orthogonal maps"},
        {"tileset file missing", [](json& m) { m["tilesets"] = {{{"firstgid", 1}, {"source", "../tilesets/nope.tsj"}}}; },
         "cannot read tilesets/nope.tsj"},
        {"tileset path leaves the assets", [](json& m) { m["tilesets"] = {{{"firstgid", 1}, {"source", "../../../x.tsj"}}}; },
         "leads outside the asset folder"},
        {"absolute tileset path", [](json& m) { m["tilesets"] = {{{"firstgid", 1}, {"source", "/etc/x.tsj"}}}; },
         "must be relative"},
        {"no firstgid", [](json& m) { m["tilesets"][0].erase("firstgid"); }, "'firstgid' is missing"},
        {"tile in no tileset", [](json& m) { m["layers"][0]["data"][3] = 77; },
         "layer 'ground': the tile at column 3, row 0 (id 77) is in no tileset"},
        {"tile data too short", [](json& m) { m["layers"][0]["data"] = json::array({1, 2}); },
         "layer 'ground': tile data holds 2 tiles, expected 100"},
        {"layer larger than the map", [](json& m) { m["layers"][0]["width"] = 11; }, "larger than the map"},
        {"nine-point polygon",
         [](json& m) {
             // Nine points, one more than allowed, around the edge of the tile. Several lie on a
             // straight side, so the outline is still convex and has an area.
             m["tilesets"][0]["tiles"] = tileWithShapes(
                 {polygon({{0, 0}, {8, 0}, {16, 0}, {24, 0}, {32, 0}, {32, 32}, {24, 32}, {16, 32}, {0, 32}})});
         },
         "tile 0: a collision polygon needs 3 to 8 points"},
        {"two-point polygon", [](json& m) { m["tilesets"][0]["tiles"] = tileWithShapes({polygon({{0, 0}, {32, 32}})}); },
         "needs 3 to 8 points"},
        {"concave polygon",
         [](json& m) {
             // The third point, (16, 8), lies inward of the line from (32, 0) to (32, 32) and
             // dents the right side. Five points are within the allowed 3 to 8.
             m["tilesets"][0]["tiles"] = tileWithShapes({polygon({{0, 0}, {32, 0}, {16, 8}, {32, 32}, {0, 32}})});
         },
         "must be convex"},
        {"flat polygon", [](json& m) { m["tilesets"][0]["tiles"] = tileWithShapes({polygon({{0, 0}, {16, 16}, {32, 32}})}); },
         "has no area"},
        {"shape outside its tile",
         [](json& m) { m["tilesets"][0]["tiles"] = tileWithShapes({{{"x", 16}, {"y", 0}, {"width", 32}, {"height", 8}}}); },
         "reaches outside the tile"},
        {"overlapping shapes",
         [](json& m) {
             // The first covers x from 0 to 20 and the second from 10 to 32, so they share the
             // strip from 10 to 20. Both stay inside the tile, which keeps the outside-the-tile
             // error away.
             m["tilesets"][0]["tiles"] = tileWithShapes({{{"x", 0}, {"y", 0}, {"width", 20}, {"height", 32}},
                                                         {{"x", 10}, {"y", 0}, {"width", 22}, {"height", 32}}});
         },
         "collision shapes overlap"},
        {"ellipse shape",
         [](json& m) {
             // The same rectangle as in the base map, which loads; the ellipse flag is the whole
             // difference.
             m["tilesets"][0]["tiles"] = tileWithShapes({{{"x", 0}, {"y", 0}, {"width", 32}, {"height", 32}, {"ellipse", true}}});
         },
         "only rectangles and polygons"},
        {"zero-size rectangle shape",
         [](json& m) { m["tilesets"][0]["tiles"] = tileWithShapes({{{"x", 0}, {"y", 0}, {"width", 0}, {"height", 32}}}); },
         "positive width and height"},
        {"collision switch of the wrong type",
         [](json& m) { m["layers"][0]["properties"] = {{{"name", "collision"}, {"type", "string"}, {"value", "no"}}}; },
         "layer 'ground': field 'collision': expects bool"},
        {"collision switch on an object layer",
         [](json& m) { m["layers"][1]["properties"] = {{{"name", "collision"}, {"type", "bool"}, {"value", false}}}; },
         "layer 'objects': field 'collision': expects bool, on a tile layer"},
        {"image layer", [](json& m) { m["layers"].push_back({{"type", "imagelayer"}, {"name", "sky"}}); },
         "layer 'sky': imagelayer layers are not supported"},
        {"duplicate object ids", [](json& m) { objectOf(m, 1)["id"] = 1; }, "object 1 'b': another object has the same id"},
        {"object without id", [](json& m) { objectOf(m, 1).erase("id"); }, "'id' is missing"},
        {"position as text", [](json& m) { objectOf(m, 0)["x"] = "3"; }, "object 1 'a': 'x' must be a finite number"},
        {"negative width", [](json& m) { objectOf(m, 0)["width"] = -3; }, "width and height must not be negative"},
        {"absurd rotation", [](json& m) { objectOf(m, 0)["rotation"] = 1e300; }, "'rotation' must be a finite number"},
        {"one-point polygon object", [](json& m) { objectOf(m, 0)["polygon"] = json::array({{{"x", 0}, {"y", 0}}}); },
         "a polygon needs 3 to 4096 points"},
        {"missing template", [](json& m) { objectOf(m, 0)["template"] = "gone.tj"; }, "cannot read scenes/gone.tj"},
        {"parent of itself",
         [](json& m) { objectOf(m, 0)["properties"] = {{{"name", "parent"}, {"type", "object"}, {"value", 1}}}; },
         "is the object itself or one of its children"},
        {"parent loop",
         [](json& m) {
             // Object 1 names 2 as its parent and object 2 names 1. Neither names itself, so the
             // loop is found only by following the chain of parents.
             objectOf(m, 0)["properties"] = {{{"name", "parent"}, {"type", "object"}, {"value", 2}}};
             objectOf(m, 1)["properties"] = {{{"name", "parent"}, {"type", "object"}, {"value", 1}}};
         },
         "is the object itself or one of its children"},
        {"properties not an array", [](json& m) { objectOf(m, 0)["properties"] = 5; }, "'properties' must be an array"},
        {"property without value", [](json& m) { objectOf(m, 0)["properties"] = {{{"name", "tag"}, {"type", "string"}}}; },
         "property 'tag' has no value"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, as breakIt leaves its copy damaged.
        json map = baseMap();
        c.breakIt(map);
        // Created for the case and dropped after it, so nothing built from an earlier map is still
        // present.
        Scene fresh(engine, -1, "case");
        files.add(kPath, map.dump());
        const MapLoadResult r = loadMap(fresh, files, kPath);
        EXPECT_FALSE(r.ok()) << c.what;
        // Failing is not enough: the expected text must be among the errors, so a case cannot pass
        // because of some other fault.
        EXPECT_TRUE(hasError(r, c.message)) << c.what;
        // Holds for every error reported, not only the expected one: each must begin with the
        // map's path or with "tileset", which shows the reader where to look.
        for (const auto& e : r.errors) EXPECT_TRUE(e.starts_with("scenes/m.tmj") || e.starts_with("tileset")) << e;
    }
}

TEST_F(MapTest, TextThatIsNotASafeMapIsRefusedBeforeBuilding) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"not JSON", "{\"width\": 10,", "scenes/m.tmj: not valid JSON at line 1, column 14: syntax error"},
        {"fault on a later line", "{\n  \"width\": 10,\n  \"height\" 10\n}", "not valid JSON at line 3, column 13"},
        {"number too large for a double", R"({"width": 1e999})", "not valid JSON at line 1, column"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), "nested deeper than 64 levels"},
        {"one level too deep", std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels"},
        {"empty file", "", "not valid JSON at line 1, column 1"},
        {"a key twice", R"({"width": 10, "height": 10, "width": 12})",
         "scenes/m.tmj: the key \"width\" appears twice in the top-level object"},
        {"a key twice inside", R"({"layers": [{"name": "a"}, {"name": "b", "name": "c"}]})",
         "the key \"name\" appears twice in 'layers[1]'"},
    };
    for (const auto& c : cases) {
        Scene fresh(engine, -1, "case");
        files.add(kPath, c.text);
        const MapLoadResult r = loadMap(fresh, files, kPath);
        EXPECT_TRUE(hasError(r, c.message)) << c.what;
        // A text refused at this stage must leave the scene without a single object, not half
        // built.
        EXPECT_TRUE(fresh.objects().empty()) << c.what;
    }
    // As deep as allowed is still read (and then found not to be a map).
    files.add(kPath, std::string(64, '[') + std::string(64, ']'));
    // Together with the case of 65 brackets above, this fixes the limit from both sides: 64 levels
    // pass the depth check and 65 do not.
    EXPECT_TRUE(hasError(loadMap(scene, files, kPath), "not a map"));
    // Past the size cap the file is not even read.
    files.add(kPath, std::string(FileProvider::kMaxFileBytes + 1, ' '));
    // A text of blanks would give a JSON error if it were parsed, so the size message shows that
    // the cap is checked first.
    EXPECT_TRUE(hasError(loadMap(scene, files, kPath), "larger than 16 MB"));
}

// Inputs that once broke the loader (found by the fuzzer or by hand), kept as regression cases.
// Each file holds a map, and optionally a tileset and a template, split as the fuzzer splits them.
TEST_F(MapTest, EveryCorpusFileGivesACleanError) {
    // The corpus lies beside the asset folder in the source tree, not inside it, hence the step up
    // from the path the build supplies.
    const std::filesystem::path corpus = std::filesystem::path(EMBERFROST_ASSET_DIR) / ".." / "tests/engine/scenes/corpus";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        // Binary mode keeps the bytes as they were stored, which matters for inputs that may hold
        // arbitrary data.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        // The split files are the provider for this load, so the map's references are looked up
        // among them.
        MemoryFiles input = fuzzinput::split(text);
        Scene fresh(engine, -1, "corpus");
        const MapLoadResult r = loadMap(fresh, input, fuzzinput::kMapPath);
        // Each stored input must be refused. A file that the loader comes to accept would fail
        // here and no longer belongs in the folder.
        EXPECT_FALSE(r.ok()) << entry.path().filename();
        for (const auto& e : r.errors) EXPECT_FALSE(e.empty()) << entry.path().filename();
        ++seen;
    }
    // An empty folder would skip the loop and let the test pass without having checked anything.
    EXPECT_GT(seen, 0) << "no corpus files in " << corpus;
}

} // namespace
} // namespace engine::testmaps
