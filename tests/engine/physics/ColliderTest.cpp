/*
 * Checks collider shapes from the outside, mostly by casting rays at them and comparing the hit
 * points with hand-computed edges. A test sets up objects with transforms, colliders and bodies,
 * changes them through the setters, and steps the world where motion or contacts matter. Shape
 * changes show up in raycasts without a step, while transforms changed later are followed by a
 * step before the rays are cast. Refused input is checked twice over: the error log has to mention
 * it, and the previous valid state has to remain.
 */
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::testing {
namespace {

/// Where a ray from far off along `direction` meets the object's collider.
glm::vec2 meetFrom(PhysicsWorld& physics, glm::vec2 direction) {
    // The ray starts 50 units behind the origin and passes through it, so {1, 0} starts at (-50,
    // 0) and runs along y = 0. It finds only shapes that cross that axis, and `direction` has to
    // be a unit vector for the distance to hold. A miss is recorded as a failure but does not stop
    // the caller.
    const RaycastHit2D hit = physics.raycast(-50.0f * direction, direction);
    EXPECT_TRUE(hit);
    return hit.point;
}

TEST(Colliders, TheObjectsPlacementAppliesToTheShape) {
    struct Case {
        const char* name;
        glm::vec2 position;
        float degrees;
        glm::vec2 scale;
        glm::vec2 offset;
        glm::vec2 left;  // where a ray going right meets the box
        glm::vec2 below; // where a ray going up meets it
    };
    // A 2 x 1 box.
    const std::vector<Case> cases = {
        {"plain", {0, 0}, 0, {1, 1}, {0, 0}, {-1, 0}, {0, -0.5f}},
        {"moved", {1, 0}, 0, {1, 1}, {0, 0}, {0, 0}, {0, -0.5f}},
        {"offset", {0, 0}, 0, {1, 1}, {0, 0.25f}, {-1, 0}, {0, -0.25f}},
        {"scaled", {0, 0}, 0, {2, 3}, {0, 0}, {-2, 0}, {0, -1.5f}},
        {"scaled offset", {0, 0}, 0, {2, 2}, {0, 0.25f}, {-2, 0}, {0, -0.5f}},
        {"quarter turn", {0, 0}, 90, {1, 1}, {0, 0}, {-0.5f, 0}, {0, -1}},
        {"quarter turn, offset", {0, 0}, 90, {1, 1}, {0.5f, 0}, {-0.5f, 0}, {0, -0.5f}},
        {"mirrored, offset", {0, 0}, 0, {-1, 1}, {0.5f, 0}, {-1.5f, 0}, {0, -0.5f}},
    };
    // The offset is scaled and turned along with the box. In "quarter turn, offset" the offset
    // (0.5, 0) becomes (0, 0.5) and the box stands 1 wide and 2 tall, so it spans y from -0.5 to
    // 1.5 and the upward ray stops at -0.5. In "mirrored, offset" the scale of -1 turns the offset
    // into -0.5, which puts the left edge at -0.5 - 1 = -1.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        GameObject& o = w.object("box", c.position);
        o.transform().setRotation(glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1)));
        o.transform().setLocalScale({c.scale, 1.0f});
        auto& box = o.addComponent<BoxCollider2D>();
        box.setSize({2.0f, 1.0f});
        box.setOffset(c.offset);
        const glm::vec2 left = meetFrom(w.physics(), {1, 0});
        const glm::vec2 below = meetFrom(w.physics(), {0, 1});
        // One coordinate of each hit is compared, because the other is fixed by the ray itself.
        EXPECT_NEAR(left.x, c.left.x, 1e-4f);
        EXPECT_NEAR(below.y, c.below.y, 1e-4f);
    }
}

TEST(Colliders, CircleTakesTheLargerScale) {
    TestWorld w;
    GameObject& o = w.object("ball", {0.0f, 0.0f});
    o.transform().setLocalScale({1.0f, 3.0f, 1.0f});
    o.addComponent<CircleCollider2D>().setRadius(0.5f);
    // A circle cannot become an ellipse, so scale (1, 3) gives the radius 0.5 * 3 = 1.5 in both
    // directions.
    EXPECT_NEAR(meetFrom(w.physics(), {1, 0}).x, -1.5f, 1e-4f);
    EXPECT_NEAR(meetFrom(w.physics(), {0, 1}).y, -1.5f, 1e-4f);
}

TEST_F(PhysicsTest, CapsuleResizedAtRunTimeChangesShape) {
    listen(staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f}));
    GameObject& area = staticBox("area", {0.0f, 1.5f}, {2.0f, 3.0f}); // a trigger it stays inside
    area.getComponent<Collider>()->setTrigger(true);
    area.setLayer(layers::kIgnoreRaycast); // out of the rays below
    listen(area);
    GameObject& chain = object("chain", {0.0f, 1.0f});
    auto& capsule = chain.addComponent<CapsuleCollider2D>();
    capsule.setSize({0.5f, 1.0f});
    body(chain);
    step(60);
    EXPECT_NEAR(position2(chain).y, 0.5f, 0.02f);
    EXPECT_NEAR(physics().raycast({0.0f, 10.0f}, {0, -1}).point.y, 1.0f, 0.02f);

    // Growing as a chain does, a little each step: the top rises at once, and the body keeps
    // standing on its bottom as it grows.
    capsule.setSize({0.5f, 1.02f});
    // No step has run since the resize. The shape grows about its centre, so with the centre near
    // 0.5 the top is at 0.5 + 0.51 = 1.01 while the bottom dips 0.01 into the ground; later steps
    // push the body up.
    EXPECT_NEAR(physics().raycast({0.0f, 10.0f}, {0, -1}).point.y, 1.01f, 0.02f);
    // Adding 0.02 in floating point may end just short of 3.0, so the checks below use the
    // capsule's actual size instead of a fixed height.
    for (float h = 1.04f; h <= 3.0f; h += 0.02f) {
        capsule.setSize({0.5f, h});
        step();
    }
    step(30);
    EXPECT_NEAR(capsule.size().y, 3.0f, 0.02f);
    EXPECT_NEAR(position2(chain).y, 0.5f * capsule.size().y, 0.02f);
    EXPECT_NEAR(physics().raycast({-5.0f, 1.5f}, {1, 0}).point.x, -0.25f, 1e-3f) << "same width";
    // Rebuilt a hundred times, it stayed one contact with the ground, the right way round, and
    // one overlap with the trigger.
    EXPECT_EQ(only(heard("ground"), "enter").size(), 1u);
    EXPECT_TRUE(only(heard("ground"), "exit").empty());
    for (const HeardNotice& n : only(heard("ground"), "stay")) {
        // Stops the test before contacts[0] is read from an empty list.
        ASSERT_FALSE(n.contacts.empty());
        EXPECT_EQ(n.contacts[0].normal, glm::vec2(0.0f, -1.0f)) << "from the capsule towards the ground";
    }
    EXPECT_EQ(only(heard("area"), "trigger enter").size(), 1u);
    EXPECT_TRUE(only(heard("area"), "trigger exit").empty());

    // Lying down.
    capsule.setDirection(CapsuleCollider2D::Direction::Horizontal);
    // Lying down, the capsule is 0.5 tall, so its centre comes to rest at 0.25.
    capsule.setSize({3.0f, 0.5f});
    step(60);
    EXPECT_NEAR(position2(chain).y, 0.25f, 0.02f);
}

TEST(Colliders, BadPolygonIsRefusedWithALogError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<glm::vec2>> bad = {
        {{0, 0}, {1, 0}},                                                    // too few
        {{0, 0}, {2, 1}, {0, 2}, {1, 1}},                                    // concave
        {{0, 0}, {1, 0}, {2, 0}},                                            // no area
        {{0, 0}, {1, 0}, {nan, 1}},                                          // not a number
        {{2, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}, {1, 2}, {1, 1}, {1.5f, 0.2f}}, // nine points
    };
    for (const auto& points : bad) {
        SCOPED_TRACE(points.size());
        TestWorld w;
        GameObject& o = w.object("shard", {0.0f, 0.0f});
        w.body(o);
        auto& polygon = o.addComponent<PolygonCollider2D>();
        EXPECT_FALSE(polygon.setPoints(points));
        EXPECT_TRUE(w.logHasError("'shard'"));
        EXPECT_TRUE(polygon.points().empty());
        EXPECT_FALSE(w.physics().raycast({-5.0f, 0.5f}, {1, 0})) << "no shape";
        w.step(5); // and the world goes on

        // A good one afterwards is taken.
        EXPECT_TRUE(polygon.setPoints({{-1, -1}, {1, -1}, {0, 1}}));
        // The triangle spans y from -1 to 1, so the ray at -0.5 still meets it if the body has
        // dropped slightly during the five steps.
        EXPECT_TRUE(w.physics().raycast({-5.0f, -0.5f}, {1, 0}));
    }
}

TEST(Colliders, TooFewEdgePointsAreReported) {
    TestWorld w;
    auto& edge = w.object("rim", {0.0f, 0.0f}).addComponent<EdgeCollider2D>();
    // There are two points, but they lie only 0.001 apart, too close to form an edge.
    edge.setPoints({{0, 0}, {0.001f, 0}});
    EXPECT_TRUE(w.logHasError("'rim'"));
    EXPECT_FALSE(w.physics().raycast({0.0f, 5.0f}, {0, -1}));
    w.step(5);
}

TEST_F(PhysicsTest, CollidersMoveWithTheNearestBodyAbove) {
    // The collider comes before the body on the object, and a child's collider joins it too.
    GameObject& cart = object("cart", {0.0f, 5.0f});
    cart.addComponent<BoxCollider2D>();
    GameObject& flag = scene().createObject("flag", &cart.transform());
    flag.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
    auto& flagCollider = flag.addComponent<CircleCollider2D>();
    // No object above the flag has a body yet. Adding one to the cart below has to attach the
    // colliders that already exist, the child's included.
    EXPECT_EQ(flagCollider.attachedRigidbody(), nullptr);
    Rigidbody2D& rb = body(cart);
    EXPECT_EQ(flagCollider.attachedRigidbody(), &rb);
    EXPECT_EQ(cart.getComponent<Collider>()->attachedRigidbody(), &rb);

    step(25);
    const float fallen = 5.0f - position2(cart).y;
    EXPECT_GT(fallen, 0.5f);
    // The flag's centre starts at 5 + 2 = 7 and its radius is 0.5, so its top was at 7.5 before
    // the fall.
    EXPECT_NEAR(physics().raycast({0.0f, 20.0f}, {0, -1}).point.y, 7.5f - fallen, 1e-3f) << "the flag fell with it";

    // Without its body the cart's colliders stay where they are, static.
    rb.setEnabled(false);
    EXPECT_EQ(flagCollider.attachedRigidbody(), nullptr);
    const float y = position2(cart).y;
    step(25);
    EXPECT_EQ(position2(cart).y, y);
    EXPECT_NEAR(physics().raycast({0.0f, 20.0f}, {0, -1}).point.y, 7.5f - fallen, 1e-3f);
}

TEST(Colliders, DensitySpreadsMassAndRigidbodySetsTheTotal) {
    // Head-on, no bounce: both end at the common velocity m1 v1 / (m1 + m2).
    struct Case {
        float heavyMass, heavyDensity, lightMass, lightDensity;
    };
    // The shared speeds are 4 / 5 = 0.8 for the first two cases and 1 / 2 = 0.5 for the last. A
    // density of 50 on either ball must not change them, since setMass fixes the total.
    for (const Case c : {Case{4, 1, 1, 1}, Case{4, 1, 1, 50}, Case{1, 50, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.heavyMass << " kg (density " << c.heavyDensity << ") hits "
                                        << c.lightMass << " kg (density " << c.lightDensity << ")");
        TestWorld w;
        Rigidbody2D& heavy = w.ball("heavy", {0.0f, 0.0f});
        Rigidbody2D& light = w.ball("light", {3.0f, 0.0f});
        heavy.gameObject().getComponent<Collider>()->setDensity(c.heavyDensity);
        light.gameObject().getComponent<Collider>()->setDensity(c.lightDensity);
        heavy.setMass(c.heavyMass);
        light.setMass(c.lightMass);
        for (Rigidbody2D* rb : {&heavy, &light}) rb->setGravityScale(0.0f);
        heavy.setVelocity({1.0f, 0.0f});
        // The centres are 3 apart and the radii 0.5 each, so the gap of 2 takes about 100 steps at
        // 1 m/s and 50 remain after the hit.
        w.step(150);
        const float shared = c.heavyMass / (c.heavyMass + c.lightMass);
        EXPECT_NEAR(heavy.velocity().x, shared, 0.01f);
        EXPECT_NEAR(light.velocity().x, shared, 0.01f);
    }
}

TEST(Colliders, BadMaterialValuesAreRefused) {
    TestWorld w;
    GameObject& o = w.object("crate", {0.0f, 0.0f});
    auto& box = o.addComponent<BoxCollider2D>();
    box.setFriction(-1.0f);
    box.setDensity(std::numeric_limits<float>::infinity());
    box.setSize({0.0f, 1.0f});
    Rigidbody2D& rb = w.body(o);
    rb.setMass(0.0f);
    rb.setVelocity({std::nanf(""), 0.0f});
    // These are the defaults, which shows that a refused setter leaves the old value in place.
    EXPECT_EQ(box.friction(), 0.4f);
    EXPECT_EQ(box.density(), 1.0f);
    EXPECT_EQ(box.size(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_EQ(rb.velocity(), glm::vec2(0.0f));
    for (const char* what : {"friction", "density", "box size", "mass", "velocity"}) {
        EXPECT_TRUE(w.logHasError(what)) << what;
    }
    // A bad value that had slipped into the solver would surface here as a position that is not
    // finite.
    w.step(5);
    EXPECT_TRUE(std::isfinite(position2(o).y));
}

} // namespace
} // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, NonFinitePlacementIsReportedAndLeavesTheBodyWhereItWas) {
    Rigidbody2D& rb = ball("ball", {2.0f, 3.0f});
    // Without gravity the ball stays put, so the ray below can expect its left side at exactly 2 -
    // 0.5 = 1.5. The ray asks the physics world, as the transform itself now holds the bad value.
    rb.setGravityScale(0.0f);
    rb.transform().setPosition({std::nanf(""), 0.0f, 0.0f});
    step(3);
    EXPECT_TRUE(logHasError("'ball'"));
    EXPECT_NEAR(physics().raycast({-10.0f, 3.0f}, {1, 0}).point.x, 1.5f, 1e-4f);

    // A static collider too.
    GameObject& wall = staticBox("wall", {0.0f, -5.0f}, {1.0f, 1.0f});
    wall.transform().setLocalScale({1.0f, std::nanf(""), 1.0f});
    step();
    EXPECT_TRUE(logHasError("'wall'"));
    EXPECT_NEAR(physics().raycast({-10.0f, -5.0f}, {1, 0}).point.x, -0.5f, 1e-4f);

    // Created on a broken transform: at the origin, reported.
    GameObject& late = object("late", {0.0f, 0.0f});
    // The transform is broken before any component exists, so unlike the two cases above there is
    // no earlier good placement to keep.
    late.transform().setPosition({0.0f, std::numeric_limits<float>::infinity(), 0.0f});
    late.addComponent<CircleCollider2D>();
    late.addComponent<Rigidbody2D>();
    step(3);
    EXPECT_TRUE(logHasError("'late'"));
}

} // namespace
} // namespace engine::testing
