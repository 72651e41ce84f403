/*
 * Casts rays into a headless world of static colliders and checks which collider is met first, and
 * with what point, normal, distance and tag. One test sends a table of rays through a fixed scene;
 * the other alters a single box between rays to show when a change becomes visible. Neither steps
 * the world before its first ray, so colliders must be found as soon as they are added.
 */
#include <optional>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, RayQueriesMeetTheFirstColliderOnTheirWay) {
    // Returns the object so that a call can be continued, as the layer and trigger settings below
    // do.
    auto tagged = [this](std::string name, std::string tag, glm::vec2 at, glm::vec2 size) -> GameObject& {
        GameObject& o = staticBox(std::move(name), at, size);
        o.setTag(std::move(tag));
        return o;
    };
    tagged("near", "box", {5.0f, 0.0f}, {1.0f, 1.0f});   // faces x = 4.5
    tagged("far", "guong", {10.0f, 0.0f}, {1.0f, 1.0f}); // behind "near"
    // Stands between the origin and "behind screen", so a ray to the left reaches the latter only
    // if this layer is skipped.
    tagged("screen", "Untagged", {-5.0f, 0.0f}, {1.0f, 1.0f}).setLayer(layers::kIgnoreRaycast);
    tagged("behind screen", "pos", {-10.0f, 0.0f}, {1.0f, 1.0f});
    tagged("water", "watter", {0.0f, 5.0f}, {1.0f, 1.0f}).getComponent<Collider>()->setTrigger(true);
    tagged("span", "box", {40.0f, 20.0f}, {20.0f, 1.0f}); // x 30..50: the query looks 32 m first
    GameObject& distant = object("distant", {0.0f, -151.0f}); // top 150 m below the origin
    distant.setTag("snow");
    distant.addComponent<CircleCollider2D>().setRadius(1.0f);

    struct Case {
        const char* name;
        glm::vec2 origin;
        glm::vec2 direction;
        // Empty means that the ray must meet nothing; the fields after it are then not looked at.
        std::optional<std::string> hit; // the object met, if any
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};
        float distance = 0.0f;
        std::string tag;
    };
    // A ray that starts inside a collider meets it at its own origin, with distance 0 and a normal
    // straight back along the ray. For "span", 32 m from x = -1 ends at 31, just past the near
    // face at 30, while from x = -5 it ends at 27, so the query has to look further.
    const std::vector<Case> cases = {
        {"first of two in line", {0, 0}, {1, 0}, "near", {4.5f, 0}, {-1, 0}, 4.5f, "box"},
        {"only the direction counts", {0, 0}, {0.001f, 0}, "near", {4.5f, 0}, {-1, 0}, 4.5f, "box"},
        {"from between the two", {7, 0}, {1, 0}, "far", {9.5f, 0}, {-1, 0}, 2.5f, "guong"},
        {"starting inside", {5.2f, 0.3f}, {1, 0}, "near", {5.2f, 0.3f}, {-1, 0}, 0.0f, "box"},
        {"ignore-ray layer skipped", {0, 0}, {-1, 0}, "behind screen", {-9.5f, 0}, {1, 0}, 9.5f, "pos"},
        {"inside an ignored collider", {-5, 0}, {-1, 0}, "behind screen", {-9.5f, 0}, {1, 0}, 4.5f, "pos"},
        {"triggers are met", {0, 0}, {0, 1}, "water", {0, 4.5f}, {0, -1}, 4.5f, "watter"},
        {"across the first reach", {-1, 20}, {1, 0}, "span", {30, 20}, {-1, 0}, 31.0f, "box"},
        {"beyond the first reach", {-5, 20}, {1, 0}, "span", {30, 20}, {-1, 0}, 35.0f, "box"},
        {"far off, still precise", {0, 0}, {0, -1}, "distant", {0, -150.0f}, {0, 1}, 150.0f, "snow"},
        {"nothing that way", {0, 0}, {1, 1}, std::nullopt, {}, {}, 0.0f, ""},
        {"no direction", {0, 0}, {0, 0}, std::nullopt, {}, {}, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = physics().raycast(c.origin, c.direction);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        // Stops the test on a miss, since the next line dereferences hit.collider.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name(), *c.hit);
        EXPECT_EQ(hit.tag, c.tag);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Compared exactly, unlike point and distance: the surfaces met here all face along an
        // axis.
        EXPECT_EQ(hit.normal, c.normal);
    }
}

TEST_F(PhysicsTest, RayQueriesSeeCollidersAsTheyChange) {
    GameObject& target = staticBox("target", {5.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_NEAR(physics().raycast({0, 0}, {1, 0}).distance, 4.5f, 1e-4f);

    // A shape change is seen at once; a move by code after the next step.
    target.getComponent<BoxCollider2D>()->setSize({3.0f, 1.0f});
    // Now 3 m wide, so the near face is at 5 - 1.5 = 3.5, with no step in between.
    EXPECT_NEAR(physics().raycast({0, 0}, {1, 0}).distance, 3.5f, 1e-4f);
    target.transform().setPosition({8.0f, 0.0f, 0.0f});
    // The new position reaches the physics world in this step; the near face is then at 8 - 1.5 =
    // 6.5.
    step();
    EXPECT_NEAR(physics().raycast({0, 0}, {1, 0}).distance, 6.5f, 1e-4f);

    // Hidden or disabled: gone.
    target.setActive(false);
    EXPECT_FALSE(physics().raycast({0, 0}, {1, 0}));
    // Shown again first, so that the disabled collider alone accounts for the next miss.
    target.setActive(true);
    target.getComponent<Collider>()->setEnabled(false);
    EXPECT_FALSE(physics().raycast({0, 0}, {1, 0}));
}

} // namespace
} // namespace engine::testing
