// Joints placed in a scene file: a hinge and a rail as point objects whose properties name the body
// they hold, loaded and run through the engine.

#include <fstream>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/scenes/JointPrefabs.h"
#include "engine/scenes/Prefabs.h"
#include "engine/scenes/SceneCatalog.h"
#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// Pixels per world unit. Tiles are 32 pixels, so two of them make one unit.
constexpr double kUnit = 64.0;
// 12 tiles of 32 pixels are 384 pixels, or 384 / 64 = 6 units. Needed to flip y, which runs down
// in the file and up in the world.
constexpr double kHeight = 6.0; // world units: a 12-tile map

json prop(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

/// Tiled's object for a rectangle centred on (x, y), or a point when w and h are 0.
json placed(int id, const std::string& name, const std::string& cls, double x, double y, double w, double h,
            json props = json::array()) {
    // The file stores the top left corner in pixels. The plank, centred on (2, 3) and 2 by 0.2
    // units in size, gets x = (2 - 1) * 64 = 64, y = (6 - 3 - 0.1) * 64 = 185.6, width 128 and
    // height 12.8.
    json o = {{"id", id},
              {"name", name},
              {"type", cls},
              {"x", (x - w / 2) * kUnit},
              {"y", (kHeight - y - h / 2) * kUnit},
              {"width", w * kUnit},
              {"height", h * kUnit},
              {"rotation", 0},
              {"visible", true},
              {"properties", std::move(props)}};
    if (w == 0.0) o["point"] = true;
    return o;
}

class JointPrefabs : public ::testing::Test {
protected:
    void SetUp() override {
        registerJointPrefabs();
        // A body for the joints to hold. An object's type in the file selects the prefab by this
        // name, so it must be registered before the scene loads.
        Prefabs::add("TestPlank", [](PrefabContext& c) {
            GameObject& root = c.scene.createObject(c.name);
            root.addComponent<BoxCollider2D>().setSize(c.size);
            root.addComponent<Rigidbody2D>();
            return &root;
        });
        std::filesystem::create_directories(assets / "scenes");
        // The pivot at x = 1 is the plank's left end, as the plank is 2 wide around x = 2. The
        // block starts 1 unit up its track, between the limits of 0.5 and 2. The "body" values are
        // the ids of the objects held.
        const json objects = json::array({
            placed(1, "plank", "TestPlank", 2.0, 3.0, 2.0, 0.2),
            placed(2, "pivot", "Hinge", 1.0, 3.0, 0, 0,
                   {prop("body", "object", 1), prop("useLimits", "bool", true), prop("lowerAngle", "float", -30.0),
                    prop("upperAngle", "float", 0.0)}),
            placed(3, "block", "TestPlank", 4.5, 3.0, 0.4, 0.4),
            placed(4, "track", "Rail", 4.5, 2.0, 0, 0,
                   {prop("body", "object", 3),
                    {{"name", "axis"}, {"type", "class"}, {"propertytype", "Vector2"}, {"value", {{"x", 0}, {"y", 1}}}},
                    prop("useLimits", "bool", true), prop("lowerTranslation", "float", 0.5),
                    prop("upperTranslation", "float", 2.0)}),
        });
        const json map = {{"type", "map"},      {"orientation", "orthogonal"}, {"infinite", false},
                          {"width", 12},        {"height", 12},                {"tilewidth", 32},
                          {"tileheight", 32},   {"tilesets", json::array()},
                          {"layers", json::array({{{"type", "objectgroup"}, {"name", "things"}, {"visible", true},
                                                   {"objects", objects}}})}};
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before an engine reads it.
        std::ofstream(assets / "scenes/j.tmj") << map.dump();
        std::ofstream(assets / "scenes/scenes.json") << R"([{"name": "joints", "file": "scenes/j.tmj"}])";
    }

    testing_support::TempFolder assets;
};

TEST_F(JointPrefabs, AHingeAndARailPlacedInTheFileHoldTheBodiesTheyName) {
    EngineConfig config;
    config.headless = true;
    config.assetDir = assets.path();
    Engine engine(config);
    engine.log().setEchoToStderr(false);
    // Has to come before the lookup, which finds the entry "joints" from the scene list in the
    // asset folder.
    installSceneFiles(engine);
    ASSERT_TRUE(engine.scenes().loadNow(*engine.scenes().findEntry(std::string("joints"))));
    // Gives both bodies time to fall and come to rest on their limits, as the checks below are
    // about where they end.
    for (int i = 0; i < 180; ++i) engine.frame();

    GameObject& plank = *engine.find("plank");
    const auto& hinge = *engine.find("pivot")->getComponent<HingeJoint2D>();
    // The file holds only an object id; loading must have turned it into the plank's Rigidbody2D.
    EXPECT_EQ(hinge.body.get(), plank.getComponent<Rigidbody2D>());
    ASSERT_TRUE(hinge.connected());
    EXPECT_NEAR(hinge.angle(), -30.0f, 1.0f) << "it swung down about its left end to its limit";
    // The plank's centre began 1 unit from the pivot and must keep that distance while it swings;
    // a larger one would mean the hinge let it go.
    EXPECT_NEAR(glm::distance(glm::vec2(plank.transform().position()), glm::vec2(1.0f, 3.0f)), 1.0f, 0.01f);

    GameObject& block = *engine.find("block");
    const auto& rail = *engine.find("track")->getComponent<SliderJoint2D>();
    ASSERT_TRUE(rail.connected());
    EXPECT_NEAR(rail.translation(), 0.5f, 0.01f) << "it slid down its upright rail to the lower limit";
    EXPECT_NEAR(block.transform().position().x, 4.5f, 1e-3f);
    // The track's origin is at y = 2 and the lower limit is 0.5 along the upward axis, so the
    // block rests at 2.5.
    EXPECT_NEAR(block.transform().position().y, 2.5f, 0.01f);
}

} // namespace
} // namespace engine
