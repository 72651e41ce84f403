/*
 * Runs the map loader on small maps built as JSON and compares the resulting objects, components,
 * colliders and tile runs with values worked out by hand. Maps, templates and external tilesets go
 * into an in-memory file table under a path, and the loader resolves relative names against those
 * paths. Map input is in pixels with y down; expected positions are in world units with y up, 64
 * pixels to the unit. Tables of faulty maps load each case into a scene of its own, while the
 * other map tests use the fixture's scene. Placement is also tested directly, without a map.
 */
#include <map>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Placement.h"
#include "engine/scenes/Prefabs.h"
#include "engine/scenes/TileLayerRenderer.h"
#include "tests/engine/scenes/MapFixture.h"

namespace engine::testmaps {
namespace {

using nlohmann::json;

// Compares within a small tolerance for float rounding, and without stopping the test, so that one
// bad case does not hide the next.
void expectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// The first case by hand: top-left (64, 96) plus half of 64 by 32 is the centre (96, 112) in
// pixels, which gives x = 96 / 64 = 1.5 and y = (320 - 112) / 64 = 3.25. A tile object's y is its
// bottom edge, so half the height is subtracted instead: 128 - 16 = 112.
TEST(PlacementTest, CentreOfTheRectangleInAYUpWorld) {
    // A 320-pixel-tall map; 64 pixels per world unit.
    struct Case {
        const char* what;
        // Origin, size, clockwise degrees, and whether it is a tile object, whose origin is the
        // bottom-left corner.
        MapObjectGeometry object;
        glm::vec2 position, size;
        // In degrees, with the sign opposite to the map's: clockwise 90 becomes -90 once y points
        // up.
        float rotation;
    } cases[] = {
        {"rectangle: origin top-left", {{64, 96}, {64, 32}, 0, false}, {1.5f, 3.25f}, {1.0f, 0.5f}, 0},
        {"tile object: origin bottom-left", {{64, 128}, {32, 32}, 0, true}, {1.25f, 3.25f}, {0.5f, 0.5f}, 0},
        {"point: at its point", {{64, 320}, {0, 0}, 0, false}, {1.0f, 0.0f}, {0, 0}, 0},
        {"map corner is the world origin", {{0, 288}, {32, 32}, 0, false}, {0.25f, 0.25f}, {0.5f, 0.5f}, 0},
        // 90° clockwise about the top-left corner: the rectangle hangs to the left of its origin.
        {"rectangle turned clockwise", {{64, 64}, {64, 32}, 90, false}, {0.75f, 3.5f}, {1.0f, 0.5f}, -90},
        // A tile object turns about its bottom-left corner.
        {"tile object turned clockwise", {{64, 128}, {32, 32}, 90, true}, {1.25f, 2.75f}, {0.5f, 0.5f}, -90},
    };
    for (const auto& c : cases) {
        // The second argument is the map's height in pixels, needed to turn y over.
        const WorldPlacement p = placeInWorld(c.object, 320);
        expectNear(p.position, c.position, c.what);
        expectNear(p.size, c.size, c.what);
        EXPECT_FLOAT_EQ(p.rotation, c.rotation) << c.what;
    }
}

TEST_F(MapTest, PropertiesSetFieldsOfEveryType) {
    // Property types need not match the field exactly: an int may fill a float, and "steps"
    // arrives as a string whose text is parsed as JSON.
    const json props = {
        prop("count", "int", 7),
        prop("speed", "int", 4), // an int property for a float field
        prop("on", "bool", true),
        prop("label", "string", "hello"),
        {{"name", "dir"}, {"type", "class"}, {"propertytype", "Vector2"}, {"value", {{"x", 0.5}}}},
        {{"name", "hs"}, {"type", "class"}, {"propertytype", "Vector3"}, {"value", {{"x", 1}, {"y", 2}, {"z", 3}}}},
        prop("tint", "color", "#80ff0000"),
        prop("steps", "string", "[1, 2, 3]"),
    };
    const MapLoadResult r = load(makeMap({objectLayer({object(1, "probe", "TestProbe", 0, 0, props)})}));
    ASSERT_TRUE(r.ok()) << r.message();
    const Probe* p = &component<Probe>("probe");
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 4.0f);
    EXPECT_TRUE(p->on);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->dir, glm::vec2(0.5f, 0.0f)); // members the editor left out are 0
    EXPECT_EQ(p->hs, glm::vec3(1, 2, 3));
    // The colour is written alpha first: in "#80ff0000" the 80 is alpha, 128 of 255, and ff is
    // red.
    EXPECT_NEAR(p->tint.r, 1.0f, 1e-6f);
    EXPECT_NEAR(p->tint.g, 0.0f, 1e-6f);
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(MapTest, UnsetPropertiesKeepThePrefabDefaults) {
    // The map sets no marker either, and the load must still succeed although the field's
    // description calls required() right after declaring it.
    const MapLoadResult r = load(makeMap({objectLayer({object(1, "probe", "TestProbe", 0, 0)})}));
    ASSERT_TRUE(r.ok()) << r.message();
    const Probe* p = &component<Probe>("probe");
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->label, "default");
    EXPECT_EQ(p->dir, glm::vec2(1.0f, 2.0f));
    // Every field reads back as JSON for the dump and the checker.
    EXPECT_EQ(fieldsToJson(named("probe"))["Probe"]["dir"], json::array({1.0, 2.0}));
    // An unset reference reads back as null, so the key is still there.
    EXPECT_TRUE(fieldsToJson(named("probe"))["Probe"]["marker"].is_null());
}

// Each case holds one faulty object. Some messages spell out the file, the object and the field,
// others just the part that matters for the case. The numeric cases sit beyond a limit: 2147483648
// is one more than the largest int, and layer 40 is past the last layer, 31.
TEST_F(MapTest, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        json object;
        const char* message;
    } cases[] = {
        {object(5, "probe", "TestProbe", 0, 0, {prop("count", "string", "7")}),
         "scenes/m.tmj: object 5 'probe': field 'count': expects int, the property is a string"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("count", "float", 7.5)}),
         "object 5 'probe': field 'count': expects int, the property is a float"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("tint", "color", "red")}),
         "field 'tint': value is not a colour"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("target", "int", 3)}),
         "field 'target': expects object reference, the property is a int"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("speeed", "float", 1.0)}),
         "scenes/m.tmj: object 5 'probe': unknown field 'speeed'"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("Marker.value", "int", 1)}),
         "object 5 'probe': unknown field 'Marker.value': the object has no Marker"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("Probe.nope", "int", 1)}),
         "object 5 'probe': unknown field 'Probe.nope'"},
        {object(5, "twins", "TestTwins", 0, 0, {prop("count", "int", 1)}),
         "field 'count' is declared by more than one component; write Class.count"},
        {object(5, "ghost", "NoSuchClass", 0, 0), "scenes/m.tmj: object 5 'ghost': unknown class 'NoSuchClass'"},
        {object(5, "thin", "TestRefuse", 0, 0), "object 5 'thin': class 'TestRefuse' refused it: it needs a width"},
        {object(5, "plain", "", 0, 0, {prop("count", "int", 1)}), "object 5 'plain': unknown field 'count'"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("layer", "int", 40)}), "field 'layer': expects an int from 0 to 31"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("steps", "string", "[1, 2")}),
         "field 'steps': expects data, a string property holding JSON"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("steps", "string", "[\"one\"]")}), "field 'steps': [json.exception"},
        // Past every integer type: refused, not wrapped round to -1.
        {object(5, "probe", "TestProbe", 0, 0, {prop("count", "int", 18446744073709551615ull)}),
         "field 'count': value is not a whole number from -2147483648 to 2147483647"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("count", "int", 2147483648ll)}), "field 'count': value is not a whole number"},
        {object(5, "probe", "TestProbe", 0, 0, {prop("layer", "int", 18446744073709551615ull)}),
         "field 'layer': expects an int from 0 to 31"},
    };
    for (const auto& c : cases) {
        // A scene per case keeps objects built for one faulty map out of the next, as the cases
        // reuse the same id and mostly the same name.
        Scene fresh(engine, -1, "case");
        files.add(kPath, makeMap({objectLayer({c.object})}).dump());
        const MapLoadResult r = loadMap(fresh, files, kPath);
        // Both checks are needed: the first that the load as a whole counts as failed, the second
        // that it failed for the intended reason.
        EXPECT_FALSE(r.ok()) << c.message;
        EXPECT_TRUE(hasError(r, c.message));
    }
}

TEST_F(MapTest, TheClassComesFromEitherMemberAsEachTiledVersionWritesIt) {
    json asType = object(1, "v18", "TestProbe", 0, 0);          // Tiled 1.8 and 1.10+: "type"
    json asClass = object(2, "v19", "", 0, 0);                   // Tiled 1.9: "class"
    // The helper writes "type" even when it is empty, so it is removed to leave "class" as the
    // sole source.
    asClass.erase("type");
    asClass["class"] = "TestProbe";
    // Here an empty "type" stands beside a filled "class"; the empty one must not win.
    json both = object(3, "mixed", "", 0, 0);
    both["class"] = "TestProbe";
    const MapLoadResult r = load(makeMap({objectLayer({asType, asClass, both})}));
    ASSERT_TRUE(r.ok()) << r.message();
    for (const char* name : {"v18", "v19", "mixed"}) EXPECT_NE(named(name).getComponent<Probe>(), nullptr) << name;
}

// A bare "count" on the twins is an error, as the table of errors above shows, so the class name
// in front decides which component gets the value. The different values 9 and 4 would reveal a
// mix-up between the two.
TEST_F(MapTest, ExplicitClassFieldReachesOneComponentEvenAmongTwins) {
    const MapLoadResult r = load(makeMap({objectLayer(
        {object(1, "twins", "TestTwins", 0, 0, {prop("Twin.count", "int", 9), prop("Probe.count", "int", 4)}),
         object(2, "marker", "TestMarker", 0, 0, {prop("Marker.value", "int", 6)}),
         object(3, "plainMarker", "TestMarker", 0, 0, {prop("value", "int", 8)})})}));
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(component<Twin>("twins").count, 9);
    EXPECT_EQ(component<Probe>("twins").count, 4);
    // Class.field also finds a component on a child of the prefab, and so does a plain field
    // that no component of the root declares.
    EXPECT_EQ(component<Marker>("marker").value, 6);
    EXPECT_EQ(component<Marker>("plainMarker").value, 8);
}

TEST_F(MapTest, ReferencesResolveAfterTheWholeMapIsBuilt) {
    // The probe (id 1) comes first and links to objects that are built after it.
    const MapLoadResult r = load(makeMap({objectLayer({object(1, "probe", "TestProbe", 0, 0,
                                                              {{{"name", "target"}, {"type", "object"}, {"value", 3}},
                                                               {{"name", "marker"}, {"type", "object"}, {"value", 2}}})}),
                                          objectLayer({object(2, "marker", "TestMarker", 0, 0),
                                                       object(3, "plain", "", 64, 64)},
                                                      "later")}));
    ASSERT_TRUE(r.ok()) << r.message();
    const Probe& p = component<Probe>("probe");
    // Compared by address: the reference must lead to the very object in the scene, not to one
    // that looks the same.
    EXPECT_EQ(p.target.get(), &named("plain"));
    // A component link finds the component on the referenced object's children.
    EXPECT_EQ(p.marker.get(), &component<Marker>("marker"));
    // The result's table is keyed by the object ids written in the map.
    EXPECT_EQ(r.objects.at(2), &named("marker"));
}

// The cases cover an id that no object has, an object without the wanted component, an id of the
// wrong JSON type and a number too large for an id.
TEST_F(MapTest, BrokenReferencesAreErrors) {
    struct Case {
        json value;
        const char* field;
        const char* message;
    } cases[] = {
        {99, "target", "object 1 'probe': field 'target': refers to object 99, which is not in the map"},
        {2, "marker", "object 1 'probe': field 'marker': object 2 'plain' has no Marker"},
        {"2", "marker", "field 'marker': the object id \"2\" is not a whole number from 0 to 2147483647"},
        {18446744073709551615ull, "target", "field 'target': the object id 18446744073709551615 is not a whole number"},
    };
    for (const auto& c : cases) {
        Scene fresh(engine, -1, "case");
        // Object 2 is in the map but has no class, so a link to it resolves as an object and fails
        // as a Marker.
        files.add(kPath, makeMap({objectLayer({object(1, "probe", "TestProbe", 0, 0,
                                                      {{{"name", c.field}, {"type", "object"}, {"value", c.value}}}),
                                               object(2, "plain", "", 0, 0)})})
                             .dump());
        const MapLoadResult r = loadMap(fresh, files, kPath);
        EXPECT_TRUE(hasError(r, c.message));
    }
    // Zero is the editor's "none".
    const MapLoadResult none = load(makeMap(
        {objectLayer({object(1, "probe", "TestProbe", 0, 0, {{{"name", "target"}, {"type", "object"}, {"value", 0}}})})}));
    EXPECT_TRUE(none.ok()) << none.message();
    // The loop loaded into scenes of its own, so this "probe" is the one just built in the
    // fixture's scene.
    EXPECT_FALSE(component<Probe>("probe").target);
}

// "tag", "layer" and "parent" are given as ordinary properties, but they set the object itself
// rather than a component's field; none of these objects has a class.
TEST_F(MapTest, TagLayerParentAndHiddenObjects) {
    json hiddenLayer = objectLayer({object(4, "inHidden", "", 0, 0)}, "hiddenLayer");
    hiddenLayer["visible"] = false;
    json hiddenObject = object(3, "hidden", "", 0, 0);
    hiddenObject["visible"] = false;
    const MapLoadResult r = load(makeMap(
        {objectLayer({object(1, "base", "", 64, 64),
                      object(2, "child", "", 128, 128,
                             {prop("tag", "string", "box"), prop("layer", "int", 2),
                              {{"name", "parent"}, {"type", "object"}, {"value", 1}}}),
                      hiddenObject}),
         hiddenLayer}));
    ASSERT_TRUE(r.ok()) << r.message();
    GameObject& child = named("child");
    EXPECT_EQ(child.tag(), "box");
    EXPECT_EQ(child.layer(), 2);
    // The base has its centre at (1.25, 3.75), away from the world origin, so a child placed as if
    // its world position were local would end up somewhere else. The "parent" property also takes
    // the place of the layer object as parent.
    EXPECT_EQ(child.transform().parent(), &named("base").transform());
    // Re-parenting keeps the world placement: centre of (128, 128, 32, 32) in a 320-pixel map.
    expectNear(glm::vec2(child.transform().position()), {2.25f, 2.75f}, "child");
    // The hidden object is inactive itself. The object on the hidden layer is checked through the
    // hierarchy instead, since its own "visible" is true and its layer object is its parent.
    EXPECT_FALSE(named("hidden").activeSelf());
    // Hidden layers load; what is on them starts inactive.
    EXPECT_FALSE(named("inHidden").activeInHierarchy());
    EXPECT_EQ(named("inHidden").transform().parent(), &named("hiddenLayer").transform());
}

// Offsets add up through the nesting: 32 from the layer and 64 from the group make 96 pixels to
// the right. The layer has no "offsety", which counts as 0.
TEST_F(MapTest, GroupAndLayerOffsetsMoveWhatIsOnThem) {
    json inner = objectLayer({object(1, "thing", "", 0, 288)});
    inner["offsetx"] = 32;
    // Pixel y points down, so an offset of -64 lifts the contents by one world unit, from a centre
    // at y 0.25 to 1.25.
    json group = {{"type", "group"}, {"name", "group"}, {"offsetx", 64}, {"offsety", -64}, {"layers", {inner}}};
    const MapLoadResult r = load(makeMap({group}));
    ASSERT_TRUE(r.ok()) << r.message();
    // (0 + 32 + 64, 288 - 64) is the top-left; the centre is 16 pixels further each way.
    expectNear(glm::vec2(named("thing").transform().position()), {112.0f / 64, (320.0f - 240) / 64}, "thing");
    // Layers and groups become objects too, nested as in the map.
    EXPECT_EQ(named("thing").transform().parent(), &named("objects").transform());
    EXPECT_EQ(named("objects").transform().parent(), &named("group").transform());
}

TEST_F(MapTest, RotationTurnsTheObjectAboutItsOrigin) {
    // The empty property list is there to reach the width and height parameters behind it. The two
    // sizes differ, so that swapping them would change the result.
    json turned = object(1, "turned", "", 64, 64, json::array(), 64, 32);
    turned["rotation"] = 90;
    const MapLoadResult r = load(makeMap({objectLayer({turned})}));
    ASSERT_TRUE(r.ok()) << r.message();
    const Transform& t = named("turned").transform();
    // From the origin (64, 64) the centre lies at (32, 16); a clockwise quarter turn makes that
    // (-16, 32), so the centre is at pixel (48, 96), which is (48 / 64, (320 - 96) / 64).
    expectNear(glm::vec2(t.position()), {0.75f, 3.5f}, "position");
    EXPECT_NEAR(t.rotationZDegrees(), -90.0f, 1e-3f);
}

TEST_F(MapTest, MapPropertiesReachTheScene) {
    json map = makeMap(json::array());
    // "highX" is an int on purpose: it must still be readable as a float. The "file" value is
    // relative to the map's folder, "scenes", so the ".." leads out of it.
    map["properties"] = {prop("lowX", "float", -2.5), prop("highX", "int", 30), prop("smoothing", "float", 4),
                         prop("music", "file", "../sounds/theme.ogg")};
    const MapLoadResult r = load(map);
    ASSERT_TRUE(r.ok()) << r.message();
    const SceneProperties& p = scene.properties();
    EXPECT_FLOAT_EQ(p.getFloat("lowX", 0), -2.5f);
    EXPECT_FLOAT_EQ(p.getFloat("highX", 0), 30.0f);
    EXPECT_FLOAT_EQ(p.getFloat("highY", 7.0f), 7.0f); // not set: the reader's default
    EXPECT_EQ(p.getString("music"), "sounds/theme.ogg"); // relative to the map, as an asset path
    EXPECT_FLOAT_EQ(p.getFloat("music", 1.0f), 1.0f);    // another type: the default
}

// --- tiles ---

json shapes(std::vector<json> objects) { return {{"objects", std::move(objects)}}; }
// Pixels measured from the tile's top-left corner, with y down.
json rectShape(double x, double y, double w, double h) { return {{"x", x}, {"y", y}, {"width", w}, {"height", h}}; }
// The shape's own origin stays at (0, 0), so the points are tile pixels as they stand. For (0,
// 32), (32, 0), (32, 32) the surface climbs from the bottom-left corner to the top-right one.
json polyShape(std::vector<std::pair<double, double>> points) {
    json pts = json::array();
    for (auto [x, y] : points) pts.push_back({{"x", x}, {"y", y}});
    return {{"x", 0}, {"y", 0}, {"polygon", pts}};
}

/// Tile 0 a full block, tile 1 a slope rising to the right, tile 2 without shapes (class "Deco").
json stoneTileset() {
    // There is no "firstgid", because that number belongs to whoever uses the set: tests that
    // embed the set in a map add it, and the external file is referred to with a "firstgid" beside
    // its "source". The fourth tile has no entry of its own.
    return {{"name", "stone"}, {"tilewidth", 32}, {"tileheight", 32}, {"tilecount", 4}, {"columns", 4},
            {"image", "stone.png"}, {"imagewidth", 128}, {"imageheight", 32},
            {"tiles",
             {{{"id", 0}, {"objectgroup", shapes({rectShape(0, 0, 32, 32)})}},
              {{"id", 1}, {"objectgroup", shapes({polyShape({{0, 32}, {32, 0}, {32, 32}})})}},
              {{"id", 2}, {"type", "Deco"}, {"properties", {prop("count", "int", 11), prop("label", "string", "tile")}}}}}};
}

// Cells run row by row from the top, ten to a row, so a cell's index is row * 10 + column.
json tileLayer(std::vector<std::uint32_t> cells, const std::string& name = "ground") {
    return {{"type", "tilelayer"}, {"name", name}, {"width", 10}, {"height", 10}, {"data", cells}};
}

std::vector<std::uint32_t> emptyCells() { return std::vector<std::uint32_t>(100, 0); }

// Orders points by x, then y, so that comparisons do not depend on the direction in which a line
// was traced or the order in which objects were created.
std::vector<glm::vec2> sortedPoints(std::vector<glm::vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return pts;
}

TEST_F(MapTest, TerrainTilesBecomeFloorLinesAndWallsOfTheirOwn) {
    auto cells = emptyCells();
    // With a "firstgid" of 1, a cell value is the tile's id plus 1: 1 is the full block, 2 the
    // slope, and 0 stays empty.
    for (int c = 0; c < 10; ++c) cells[90 + c] = 1; // the bottom row: full blocks
    cells[80 + 1] = 2;                               // a slope on the ground rising to the right
    for (int c = 2; c <= 5; ++c) cells[80 + c] = 1;  // the blocks it leads onto
    // The top bit mirrors the tile from left to right and is not part of its id.
    cells[80 + 6] = 2 | 0x80000000u;                 // mirrored: falls to the right
    // Row 5, column 4: four rows lie below it, so it covers x 2 to 2.5 and y 2 to 2.5.
    cells[50 + 4] = 1;                               // a floating block of its own
    json set = stoneTileset();
    set["firstgid"] = 1;
    const MapLoadResult r = load(makeMap({tileLayer(cells)}, {set}));
    ASSERT_TRUE(r.ok()) << r.message();
    // World units (0.5 per tile), y up from the bottom-left: the ground row is y 0..0.5. The
    // ground's top runs from wall to wall over both slopes; its underside and the floating
    // block's top and underside are lines of their own.
    std::vector<std::vector<glm::vec2>> lines;
    // Floor lines are colliders on the layer's own object, while walls sit on child objects and
    // are checked further down.
    for (const auto* chain : named("ground").getComponents<EdgeCollider2D>()) {
        EXPECT_FALSE(chain->loop());
        lines.push_back(sortedPoints(chain->points()));
    }
    // Longest first puts the ground's top at index 0. The other three have two points each, so
    // their order among themselves is open and just their sizes are compared.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    ASSERT_EQ(lines.size(), 4u);
    // The left slope covers column 1, x 0.5 to 1, and climbs from y 0.5 to 1; the blocks keep y 1
    // up to x 3; the mirrored slope comes down to 0.5 at x 3.5. Points along a straight stretch
    // are merged away.
    EXPECT_EQ(lines[0], sortedPoints({{5, 0.5f}, {3.5f, 0.5f}, {3, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}}));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(lines[i].size(), 2u);

    // Each wall is an object placed at its middle, its edge vertical and bottom first.
    std::vector<glm::vec2> middles;
    for (engine::Transform* child : named("ground").transform().children()) {
        if (child->gameObject().name() != "wall") continue;
        middles.push_back(glm::vec2(child->position()));
        const auto* edge = child->gameObject().getComponent<EdgeCollider2D>();
        ASSERT_NE(edge, nullptr);
        ASSERT_EQ(edge->points().size(), 2u);
        EXPECT_EQ(edge->points()[0].x, 0.0f);
        EXPECT_EQ(edge->points()[1].x, 0.0f);
        EXPECT_LT(edge->points()[0].y, edge->points()[1].y);
    }
    // Four walls: the two ends of the ground row at x 0 and 5, and the two sides of the floating
    // block. The raised blocks get none, since each slope's tall side meets a block.
    EXPECT_EQ(sortedPoints(middles), sortedPoints({{0, 0.25f}, {5, 0.25f}, {2, 2.25f}, {2.5f, 2.25f}}));

    const auto* renderer = &component<TileLayerRenderer>("ground");
    // Row runs: slope, four blocks, mirrored slope; the ground row is one run of ten; the floating block.
    ASSERT_EQ(renderer->runs.size(), 3u + 1u + 1u);
    // Looked up by length, so the test does not rely on the order of the runs.
    const auto ground10 = std::find_if(renderer->runs.begin(), renderer->runs.end(), [](const auto& run) { return run.count == 10; });
    ASSERT_NE(ground10, renderer->runs.end());
    EXPECT_EQ(ground10->bottomLeft, glm::vec2(0, 0));
    EXPECT_EQ(ground10->tileSize, glm::vec2(0.5f, 0.5f));
    // The set is embedded in the map, so its image is resolved against the map's folder.
    EXPECT_EQ(ground10->image, "scenes/stone.png");
    const auto mirrored = std::find_if(renderer->runs.begin(), renderer->runs.end(), [](const auto& run) { return run.flipH; });
    ASSERT_NE(mirrored, renderer->runs.end());
    // The source is still the unmirrored slope, tile 1 at pixel 32 of the image; mirroring is
    // carried by the flag alone.
    EXPECT_EQ(mirrored->source, glm::vec4(32, 0, 32, 32));
}

TEST_F(MapTest, TerrainOfManyRegionsIsSpreadOverStaticBodiesFoundAtOnce) {
    // A checkerboard: every solid tile is a region of its own, with two walls and two floors.
    std::vector<std::uint32_t> cells(100, 0);
    // A cell is solid where row plus column is odd, which gives 50 tiles. They touch at corners
    // but share no edge, so nothing can be merged.
    for (int i = 0; i < 100; ++i) cells[static_cast<std::size_t>(i)] = ((i / 10 + i % 10) % 2) ? 1 : 0;
    json set = stoneTileset();
    set["firstgid"] = 1;
    ASSERT_TRUE(load(makeMap({tileLayer(cells)}, {set})).ok());
    scene.goLive();
    // Counts the colliders attached to each body, to check how the load is shared out.
    std::map<const Rigidbody2D*, int> carried;
    int colliders = 0;
    for (const auto& object : scene.objects()) {
        for (const EdgeCollider2D* edge : object->getComponents<EdgeCollider2D>()) {
            ++colliders;
            const Rigidbody2D* body = edge->attachedRigidbody();
            ASSERT_NE(body, nullptr) << object->name();
            EXPECT_EQ(body->bodyType(), Rigidbody2D::BodyType::Static);
            // First on its object, so that each collider's look-up up the hierarchy ends at once.
            EXPECT_EQ(body->gameObject().components().front().get(), body);
            // There are several bodies, yet each must sit on an object bearing the layer's name.
            EXPECT_EQ(body->gameObject().name(), "ground") << "a character riding the terrain rides the layer";
            ++carried[body];
        }
    }
    // Two walls and two floor lines for each of the 50 tiles make 200 colliders. At no more than
    // 64 to a body, that takes at least four bodies.
    EXPECT_EQ(colliders, 50 * 4);
    EXPECT_GT(carried.size(), 1u);
    for (const auto& [body, count] : carried) EXPECT_LE(count, 64);
}

TEST_F(MapTest, TileObjectsTakeTheirClassAndDefaultsFromTheTile) {
    json set = stoneTileset();
    // Starting at 5 rather than 1 shows that the offset is subtracted: gid 7 is tile 2, the one
    // with class "Deco".
    set["firstgid"] = 5;
    // Written by hand because the object must have no "type" of its own; the class then has to
    // come from the tile.
    json tileObject = {{"id", 1}, {"name", "deco"}, {"gid", 7}, {"x", 32}, {"y", 320}, {"width", 32}, {"height", 32},
                       {"properties", {prop("count", "int", 2)}}};
    // The prefab has to be registered before the load, which looks it up by the tile's class.
    Prefabs::add("Deco", [](PrefabContext& c) {
        GameObject& o = c.scene.createObject(c.name);
        o.addComponent<Probe>();
        return &o;
    });
    const MapLoadResult r = load(makeMap({objectLayer({tileObject})}, {set}));
    ASSERT_TRUE(r.ok()) << r.message();
    const Probe& p = component<Probe>("deco");
    // Values are layered: the prefab's 3 gives way to the tile's 11, and that to the object's 2.
    // The label stops one step earlier, as the object does not set it.
    EXPECT_EQ(p.count, 2);        // the object's own value over the tile's
    EXPECT_EQ(p.label, "tile");   // the tile's value over the prefab's
    // Bottom-left origin at (32, 320): the tile covers x 32..64, y 288..320 in the map.
    expectNear(glm::vec2(named("deco").transform().position()), {0.75f, 0.25f}, "deco");
}

// The same tileset is reached by two routes: "../../tilesets" from the template's folder,
// scenes/parts, and "../tilesets" from the map's folder, scenes. Resolving the template's path
// against the map would miss the file.
TEST_F(MapTest, TemplatesAndExternalTilesetsResolveRelativeToTheirOwnFile) {
    json set = stoneTileset();
    files.add("tilesets/stone.tsj", set.dump());
    files.add("tilesets/stone.svg", "<svg/>");
    // The template sits in another folder and names the tileset relative to itself.
    json templ = {{"type", "template"},
                  {"tileset", {{"firstgid", 1}, {"source", "../../tilesets/stone.tsj"}}},
                  {"object", {{"name", "fromTemplate"}, {"gid", 3}, {"width", 32}, {"height", 32},
                              {"properties", {prop("label", "string", "template")}}}}};
    files.add("scenes/parts/deco.tj", templ.dump());
    // Carries no name, gid or size, so these must come from the template.
    json instance = {{"id", 1}, {"template", "parts/deco.tj"}, {"x", 0}, {"y", 320}};
    // Overrides the name and adds a property. Properties are merged one by one, so the template's
    // label must survive beside the new count.
    json renamed = {{"id", 2}, {"template", "parts/deco.tj"}, {"x", 64}, {"y", 320}, {"name", "own"},
                    {"properties", {prop("count", "int", 8)}}};
    Prefabs::add("Deco", [](PrefabContext& c) {
        GameObject& o = c.scene.createObject(c.name);
        o.addComponent<Probe>();
        return &o;
    });
    auto cells = emptyCells();
    // One solid tile in the bottom-right corner gives the layer a run whose image can be checked
    // at the end.
    cells[99] = 1;
    const MapLoadResult r =
        load(makeMap({tileLayer(cells), objectLayer({instance, renamed})}, {{{"firstgid", 1}, {"source", "../tilesets/stone.tsj"}}}));
    ASSERT_TRUE(r.ok()) << r.message();
    const Probe& a = component<Probe>("fromTemplate");
    EXPECT_EQ(a.label, "template");
    // The template's gid 3, with its "firstgid" of 1, is tile 2, whose count is 11. The label
    // shows the order: "tile" is replaced by the template's "template".
    EXPECT_EQ(a.count, 11); // from the tile, through the template's tileset
    const Probe& b = component<Probe>("own");
    // The instance's own 8 goes over the tile's 11, which completes the order: prefab, tile,
    // template, instance.
    EXPECT_EQ(b.count, 8);
    EXPECT_EQ(b.label, "template");
    // The game draws the .svg that sits beside the tileset's .png.
    EXPECT_EQ(component<TileLayerRenderer>("ground").runs.at(0).image, "tilesets/stone.svg");
}

} // namespace
} // namespace engine::testmaps
