/*
 * Checks the pieces a level is built from, first the pool's layout as plain arithmetic, then the
 * objects that the test scenes turn into. The scene tests share a headless engine fixture: it
 * loads a scene by name, and the tests look objects and components up in the active scene and
 * compare them with numbers worked out from the map. The last test goes round the scene list and
 * loads two copies of each map side by side, comparing them object by object. Lookups that fail
 * record a failure and still return a usable reference, so a test runs on to its other checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/MapLoader.h"
#include "engine/scenes/TileLayerRenderer.h"
#include "game/GameSetup.h"
#include "level/pieces/Pool.h"

namespace game {
namespace {

TEST(PoolLayoutTest, BedAtTheBottomAndTheTriggerBelowTheRim) {
    struct Case {
        glm::vec2 size;
        float bed, triggerBottom, triggerTop;
    } cases[] = {
        {{2.0f, 1.0f}, 0.8f, 0.3f, 0.45f},   // a two-tile-deep basin: waded 0.2 deep
        {{1.0f, 0.2f}, 0.1f, 0.0f, 0.05f},   // shallow: the wading depth and gap shrink with it
    };
    for (const auto& c : cases) {
        // Heights are relative to the pool's centre. For the 2 x 1 basin the bed's centre is -0.5
        // + 0.4 = -0.1 and its top 0.3, which is where the trigger begins; the trigger ends at
        // 0.45, 0.05 below the rim at 0.5. In the shallow pool the bed's top is 0 and the rim 0.1,
        // so the trigger's 0.05 again leaves 0.05.
        const PoolLayout l = poolLayout(c.size);
        EXPECT_FLOAT_EQ(l.bedHeight, c.bed);
        EXPECT_FLOAT_EQ(l.bedCentre.y, -c.size.y / 2 + c.bed / 2);
        EXPECT_FLOAT_EQ(l.triggerCentre.y - l.triggerSize.y / 2, c.triggerBottom);
        EXPECT_FLOAT_EQ(l.triggerCentre.y + l.triggerSize.y / 2, c.triggerTop);
        EXPECT_FLOAT_EQ(l.triggerSize.x, c.size.x);
    }
}

/// The game's test scenes, loaded as the game loads them.
class TestScenes : public ::testing::Test {
protected:
    // Static because it runs while the `engine` member is being initialised, before SetUp.
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.headless = true;
        c.assetDir = EMBERFROST_ASSET_DIR;
        return c;
    }
    void SetUp() override {
        engine.log().setEchoToStderr(false);
        install(engine);
    }
    bool loadScene(const std::string& name) {
        auto entry = engine.scenes().findEntry(name);
        // An unknown name gives no entry and stops before the dereference; both that and a failed
        // load return false.
        return entry && engine.scenes().loadNow(*entry);
    }
    engine::GameObject& named(const std::string& name) {
        engine::GameObject* o = engine.scenes().activeScene().find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        // A reference can't be null, so a missing object is replaced by a new one, added to the
        // active scene. The failure is already recorded; whatever the test reads from it
        // afterwards means nothing.
        return o ? *o : engine.scenes().activeScene().createObject("missing");
    }
    // Fetches a component that has to be there. When it is missing, the failure is recorded and a
    // default-built T is returned, so T needs a default constructor. That object is static, one
    // for each T, and belongs to no game object.
    template <class T>
    T& component(engine::GameObject& o) {
        T* c = o.getComponent<T>();
        if (!c) {
            ADD_FAILURE() << o.name() << " lacks a component";
            static T none;
            return none;
        }
        return *c;
    }

    engine::Engine engine{config()};
};

TEST_F(TestScenes, PoolsAreABedToStandOnUnderATriggerAllWithThePoolsTag) {
    ASSERT_TRUE(loadScene("test/terrain"));
    // The basins are 4 tiles wide and 2 deep, their rectangles fill them: world y 1 to 2.
    for (auto [name, tag] : {std::pair{"water", "watter"}, {"fire", "Fire"}, {"black", "black"}}) {
        engine::GameObject& pool = named(name);
        EXPECT_EQ(pool.tag(), tag);
        const auto& trigger = component<engine::BoxCollider2D>(pool);
        EXPECT_TRUE(trigger.isTrigger()) << name;
        // Four tiles of 32 pixels at 64 pixels to the unit: 4 * 0.5 = 2.
        EXPECT_FLOAT_EQ(trigger.size().x, 2.0f) << name;
        // The trigger's lower edge: the pool's centre is at 1.5 and the layout starts the trigger
        // 0.3 above it, so 1.8.
        EXPECT_NEAR(pool.transform().position().y + trigger.offset().y - trigger.size().y / 2, 1.8f, 1e-5f) << name;
        engine::Transform* bedTransform = pool.transform().find("bed");
        ASSERT_NE(bedTransform, nullptr);
        engine::GameObject& bed = bedTransform->gameObject();
        // The bed is an object of its own, so it needs the tag too: a character touching the solid
        // bed meets the same tag as in the trigger.
        EXPECT_EQ(bed.tag(), tag);
        const auto& floor = component<engine::BoxCollider2D>(bed);
        EXPECT_FALSE(floor.isTrigger()) << name;
        // The bed fills 1 to 1.8, so its top meets the trigger's lower edge with no gap between
        // standing and touching.
        EXPECT_NEAR(bed.transform().position().y + floor.size().y / 2, 1.8f, 1e-5f) << name; // the bed's top
        EXPECT_FLOAT_EQ(floor.size().x, 2.0f) << name;
    }
}

TEST_F(TestScenes, PoolsMoveFireAndBlackPoolsGlowAndBlackPoolsBubble) {
    ASSERT_TRUE(loadScene("test/terrain"));
    // `part` may be a path such as "bubbleA/b". The result of find is dereferenced unchecked, so
    // parts that some pools lack are looked up by the caller first.
    auto sprite = [&](engine::GameObject& pool, const char* part) -> engine::SpriteRenderer& {
        return component<engine::SpriteRenderer>(pool.transform().find(part)->gameObject());
    };
    struct Seen {
        std::set<std::string> surfaces;
        // The lows start high and the highs low, so the first sample replaces them. A pool without
        // a glow keeps 1 and 0.
        float glowLow = 1.0f, glowHigh = 0.0f, bubbleMost = 0.0f;
    };
    std::map<std::string, Seen> seen;
    for (int frame = 0; frame < 200; ++frame) { // over three seconds: every clip's whole loop
        engine.frame();
        for (const char* name : {"water", "fire", "black"}) {
            engine::GameObject& pool = named(name);
            Seen& s = seen[name];
            // A set keeps each picture's name once, so its size counts distinct frames however
            // often the clip repeats.
            s.surfaces.insert(sprite(pool, "surface").sprite());
            if (pool.transform().find("glow")) {
                s.glowLow = std::min(s.glowLow, sprite(pool, "glow").color.a);
                s.glowHigh = std::max(s.glowHigh, sprite(pool, "glow").color.a);
            }
            if (pool.transform().find("bubbleA")) s.bubbleMost = std::max(s.bubbleMost, sprite(pool, "bubbleA/b").color.a);
        }
    }
    for (const char* name : {"water", "fire", "black"}) EXPECT_EQ(seen[name].surfaces.size(), 3u) << name << ": all three frames";
    EXPECT_EQ(named("water").transform().find("glow"), nullptr) << "water throws no light";
    // A missing glow fails here too: its untouched start values give 0 - 1 = -1.
    for (const char* name : {"fire", "black"}) EXPECT_GT(seen[name].glowHigh - seen[name].glowLow, 0.3f) << name << " pulses";
    EXPECT_GT(seen["black"].bubbleMost, 0.9f) << "a bubble swells and shows";
    EXPECT_EQ(named("fire").transform().find("bubbleA"), nullptr);
}

TEST_F(TestScenes, SnowAndBoxesAreSolidAndTagged) {
    ASSERT_TRUE(loadScene("test/terrain"));
    engine::GameObject& snow = named("snow");
    EXPECT_EQ(snow.tag(), "snow");
    EXPECT_FALSE(component<engine::BoxCollider2D>(snow).isTrigger());
    EXPECT_EQ(component<engine::BoxCollider2D>(snow).size(), glm::vec2(2.0f, 0.25f));
    engine::GameObject& box = named("box");
    EXPECT_EQ(box.tag(), "box");
    EXPECT_EQ(component<engine::Rigidbody2D>(box).bodyType(), engine::Rigidbody2D::BodyType::Dynamic);
    EXPECT_GT(component<engine::BoxCollider2D>(box).friction(), 0.0f);
    // On the ground (world y 2), half a unit tall: centred a quarter above it.
    EXPECT_NEAR(box.transform().position().y, 2.25f, 1e-5f);
}

TEST_F(TestScenes, TerrainIsFloorLinesAndWalls) {
    ASSERT_TRUE(loadScene("test/terrain"));
    // Every vertical face of the terrain is a wall object of its own; the rest are open lines.
    const auto lines = named("ground").getComponents<engine::EdgeCollider2D>();
    EXPECT_FALSE(lines.empty());
    // An open line has two ends; a loop would bring the vertical faces back into the ground's own
    // shape.
    for (const auto* line : lines) EXPECT_FALSE(line->loop());
    int walls = 0;
    for (engine::Transform* child : named("ground").transform().children()) {
        const auto* edge = child->gameObject().getComponent<engine::EdgeCollider2D>();
        ASSERT_NE(edge, nullptr);
        // The same x at both ends makes the edge vertical. The comparison is exact, so even a
        // slight slant counts as a fault.
        EXPECT_EQ(edge->points().front().x, edge->points().back().x);
        ++walls;
    }
    // A lower bound, so terrain with more faces still passes.
    EXPECT_GE(walls, 6); // the two side walls, the ledges' and the basins' sides at least
    EXPECT_TRUE(named("back").getComponents<engine::EdgeCollider2D>().empty()); // backdrop tiles carry no shapes
    // The backdrop must still have something to draw; only its colliders are absent.
    EXPECT_FALSE(component<engine::TileLayerRenderer>(named("back")).runs.empty());
    const engine::SceneProperties& p = engine.scenes().activeScene().properties();
    // The default of 0 differs from the expected 26, so a property that was not read fails as
    // well.
    EXPECT_FLOAT_EQ(p.getFloat("highX", 0), 26.0f);
    EXPECT_EQ(p.getString("music"), "sounds/music.ogg");
}

TEST_F(TestScenes, FeaturesSceneLoadsEveryFileFeature) {
    ASSERT_TRUE(loadScene("test/features"));
    EXPECT_FALSE(named("decor").activeSelf()); // a hidden gzip layer, still loaded
    EXPECT_FALSE(component<engine::TileLayerRenderer>(named("decor")).cells.empty());
    // Flipped and transposed slopes join the zlib ground.
    EXPECT_FALSE(named("ground").getComponents<engine::EdgeCollider2D>().empty());
    // Template instances, inside a group offset by (16, -8) pixels.
    engine::GameObject& fromTemplate = named("box");
    EXPECT_EQ(fromTemplate.tag(), "box");
    // 192 + 16 + 16 = 224 pixels, or 3.5 units; one of the 16s is the group's offset.
    EXPECT_NEAR(fromTemplate.transform().position().x, (6 * 32 + 16 + 16) / 64.0f, 1e-5f);
    EXPECT_EQ(named("highBox").tag(), "box");
    // Compares addresses: the parent must be that very object's transform, not an equal one.
    EXPECT_EQ(named("rider").transform().parent(), &named("highBox").transform());
    EXPECT_EQ(named("rider").layer(), 3);
    // Tiled counts degrees clockwise, while this y-up world counts them the other way, hence the
    // minus sign.
    EXPECT_NEAR(named("tilted").transform().rotationZDegrees(), -30.0f, 1e-3f);
    EXPECT_EQ(named("puddle").tag(), "watter");
}

TEST_F(TestScenes, EveryPictureTheScenesNameExists) {
    for (const char* scene : {"test/terrain", "test/features"}) {
        ASSERT_TRUE(loadScene(scene));
        int pictures = 0;
        for (const auto& o : engine.scenes().activeScene().objects()) {
            for (const auto* sprite : o->getComponents<engine::SpriteRenderer>()) {
                EXPECT_TRUE(std::filesystem::is_regular_file(engine.assetPath(sprite->sprite()))) << sprite->sprite();
                // Counted so that a scene which loaded without pictures can't pass by having
                // nothing to check.
                ++pictures;
            }
            if (const auto* tiles = o->getComponent<engine::TileLayerRenderer>()) {
                for (const auto& run : tiles->runs) {
                    EXPECT_EQ(run.image, "tilesets/stone.svg"); // the vector twin of the editor's PNG
                    EXPECT_TRUE(std::filesystem::is_regular_file(engine.assetPath(run.image)));
                    ++pictures;
                }
            }
        }
        EXPECT_GT(pictures, 0) << scene;
    }
}

// The test scenes as Tiled 1.8.2 itself saved them (its own escapes, gzip layers, paths rewritten
// relative to the copy) build the same world as the files we write.
TEST_F(TestScenes, ScenesSavedByTiledBuildTheSameWorld) {
    // One folder above the assets, so that the copy under tests and the assets it points to both
    // lie within the root.
    const std::filesystem::path root = std::filesystem::path(EMBERFROST_ASSET_DIR) / "..";
    for (const char* name : {"terrain", "features"}) {
        engine::Scene ours(engine, -1, "ours");
        engine::Scene tiled(engine, -1, "tiled");
        const auto a = engine::loadMap(ours, engine::DiskFiles(EMBERFROST_ASSET_DIR), std::string("scenes/test/") + name + ".tmj");
        const auto b = engine::loadMap(tiled, engine::DiskFiles(root), std::string("tests/engine/scenes/tiled/") + name + ".tmj");
        ASSERT_TRUE(a.ok()) << a.message();
        ASSERT_TRUE(b.ok()) << b.message();
        // Fatal, because the loop indexes both lists with the same i. Objects are compared in
        // pairs, so their order has to match too.
        ASSERT_EQ(ours.objects().size(), tiled.objects().size()) << name;
        for (std::size_t i = 0; i < ours.objects().size(); ++i) {
            const engine::GameObject& x = *ours.objects()[i];
            const engine::GameObject& y = *tiled.objects()[i];
            EXPECT_EQ(x.name(), y.name());
            EXPECT_EQ(x.tag(), y.tag()) << x.name();
            EXPECT_EQ(x.activeSelf(), y.activeSelf()) << x.name();
            // Positions get a small tolerance, while the collider points below must match exactly.
            EXPECT_LT(glm::length(x.transform().position() - y.transform().position()), 1e-5f) << x.name();
            const auto xs = x.getComponents<engine::EdgeCollider2D>();
            const auto ys = y.getComponents<engine::EdgeCollider2D>();
            // Fatal for the same reason: k indexes both lists.
            ASSERT_EQ(xs.size(), ys.size()) << x.name();
            for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_EQ(xs[k]->points(), ys[k]->points()) << x.name();
        }
    }
}

} // namespace
} // namespace game
