/*
 * Runs ray and point queries over a scene's 2D colliders and checks which colliders come back, in
 * what order and at what distance. The fixture owns an engine and a scene; a test fills the scene
 * with build() and then queries it directly, with no physics step. The last test takes another
 * way: it steps a TestWorld and sends the same rays through the physics world and the shape query,
 * expecting the same nearest collider.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/ShapeQuery.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::testing {
namespace {

/// A row of things along y = 0, in a scene that never goes live (as the scene checker loads it).
class ShapeQueryTest : public ::testing::Test {
protected:
    ShapeQueryTest() { engine.log().setEchoToStderr(false); }

    GameObject& at(const std::string& name, glm::vec2 p) {
        GameObject& o = scene.createObject(name);
        o.transform().setPosition({p.x, p.y, 0.0f});
        return o;
    }
    void build() {
        at("box", {2, 0}).addComponent<BoxCollider2D>().setSize({1, 1});
        // The centre lies 0.3 above the ray, so the ray cuts the ring off centre: half the chord
        // is sqrt(0.25 - 0.09) = 0.4, and the ray enters at x = 4.6.
        auto& ring = at("ring", {5, 0.3f}).addComponent<CircleCollider2D>();
        ring.setRadius(0.5f);
        ring.setTrigger(true);
        at("skipped", {3.5f, 0}).setLayer(layers::kIgnoreRaycast);
        // Takes the object the line above has just created, so nothing may be created between the
        // two.
        scene.objects().back()->addComponent<BoxCollider2D>();
        GameObject& hidden = at("hidden", {4, 0});
        hidden.addComponent<BoxCollider2D>();
        hidden.setActive(false);
        GameObject& wall = at("wall", {8, 0});
        wall.transform().setRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
        // The line runs through the object's own origin, so turning it by 45 degrees leaves its
        // crossing with y = 0 at x = 8.
        wall.addComponent<EdgeCollider2D>().setPoints({{0, -2}, {0, 2}});
    }

    // Must stay ahead of the scene, which is constructed from it and destroyed before it.
    Engine engine{headlessConfig()};
    Scene scene{engine, -1, "check"};
};

TEST_F(ShapeQueryTest, ARayMeetsEveryQueriedColliderNearestFirst) {
    build();
    // The direction has length 3, yet distances are expected in world units: the box starts at x =
    // 1.5, so its distance is 1.5 and not 0.5.
    const auto hits = raycastShapes(scene, {0, 0}, {3, 0}, 100.0f);
    ASSERT_EQ(hits.size(), 3u) << "the ignore-ray layer and the hidden object are left out";
    EXPECT_EQ(hits[0].collider->gameObject().name(), "box");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "ring") << "triggers are met";
    EXPECT_NEAR(hits[1].point.x, 5.0f - std::sqrt(0.25f - 0.09f), 1e-4f);
    EXPECT_EQ(hits[2].collider->gameObject().name(), "wall") << "a turned edge line";
    EXPECT_NEAR(hits[2].point.x, 8.0f, 1e-4f);

    EXPECT_EQ(raycastShapes(scene, {0, 0}, {3, 0}, 4.0f).size(), 1u) << "within the distance only";
    EXPECT_TRUE(raycastShapes(scene, {0, 0}, {0, 0}, 100.0f).empty());
    const auto fromInside = raycastShapes(scene, {2.2f, 0.1f}, {1, 0}, 100.0f);
    ASSERT_FALSE(fromInside.empty());
    EXPECT_EQ(fromInside[0].distance, 0.0f) << "a collider around the origin is met at once";
}

TEST_F(ShapeQueryTest, PointsInsideSolidShapesButNeverInsideLines) {
    build();
    ASSERT_EQ(collidersAt(scene, {2.4f, -0.4f}).size(), 1u);
    EXPECT_EQ(collidersAt(scene, {2.4f, -0.4f})[0]->gameObject().name(), "box");
    EXPECT_TRUE(collidersAt(scene, {2.6f, 0}).empty());
    // The point is (0.2, 0.2) from the ring's centre, about 0.28 away and so within the radius of
    // 0.5.
    EXPECT_EQ(collidersAt(scene, {5.2f, 0.5f}).size(), 1u);
    EXPECT_TRUE(collidersAt(scene, {8, 0}).empty()) << "on the edge line";
    EXPECT_TRUE(collidersAt(scene, {3.5f, 0}).empty()) << "ignore-ray layer";
}

TEST(ShapeQuery, AgreesWithThePhysicsWorldsRayQuery) {
    TestWorld w;
    w.staticBox("floor", {0, -1}, {20, 1});
    auto& tilted = w.staticBox("tilted", {3, 2}, {2, 0.2f});
    tilted.transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    w.ball("ball", {-3, 1}, 0.4f);
    w.step();
    // None of these directions has length 1, so equal distances also show that both queries
    // measure in world units.
    for (const glm::vec2 dir : {glm::vec2(1, 0.15f), glm::vec2(0.2f, -1), glm::vec2(-1, -0.05f)}) {
        const RaycastHit2D physics = w.physics().raycast({0, 1.5f}, dir);
        const auto shapes = raycastShapes(w.scene(), {0, 1.5f}, dir, PhysicsWorld::kRayLength);
        ASSERT_TRUE(physics);
        ASSERT_FALSE(shapes.empty());
        EXPECT_EQ(shapes[0].collider, physics.collider);
        EXPECT_NEAR(shapes[0].distance, physics.distance, 1e-3f);
    }
}

} // namespace
} // namespace engine::testing
