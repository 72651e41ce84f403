/*
 * Drives a headless physics world step by step and checks which collision and trigger notices
 * reach which objects, in which step, and with what contact points, normals and enabled flag. A
 * typical test builds colliders, attaches recorders with listen() before the first step, steps
 * until the body hears its first "enter", then reads the recorded lists back by object name. The
 * world's step() raises its counter before it runs the physics, so a recorded notice carries the
 * number of the step that raised it. Table tests build a fresh TestWorld per case, while the
 * fixture tests share one world within a test.
 */
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/EdgeCollider2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace engine::testing {
namespace {

// Selects the collider that dropBody() adds. It also decides the contact count to expect against a
// flat face: one point for a circle, two for the side of a box.
enum class Shape { Circle, Box };

/// A dynamic 1 m circle or box named "body" at `position`.
Rigidbody2D& dropBody(TestWorld& w, Shape shape, glm::vec2 position) {
    GameObject& o = w.object("body", position);
    if (shape == Shape::Circle) {
        o.addComponent<CircleCollider2D>().setRadius(0.5f);
    } else {
        o.addComponent<BoxCollider2D>().setSize({1.0f, 1.0f});
    }
    // Recording starts before the first step, so the first contact cannot be missed. The list is
    // keyed by the object's name, which is why the tests read it back as "body".
    w.listen(o);
    // body() locks rotation, so a dropped box stays level and meets flat ground with its whole
    // bottom side.
    return w.body(o);
}

TEST(ContactNotices, LandingOnFlatGroundPointsTheNormalUp) {
    struct Case {
        Shape shape;
        std::size_t points;
    };
    for (const Case c : {Case{Shape::Circle, 1}, Case{Shape::Box, 2}}) {
        SCOPED_TRACE(c.shape == Shape::Circle ? "circle" : "box");
        TestWorld w;
        w.listen(w.staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f})); // top at y = 0
        dropBody(w, c.shape, {0.0f, 2.0f});
        // The assertion ends the test when nothing landed within the step limit; otherwise front()
        // below would read from an empty list.
        ASSERT_TRUE(w.stepUntil([&] { return w.hears("body", "enter"); }));

        // Taken as a copy, because only() returns a temporary list and a reference into it would
        // dangle after this statement.
        const HeardNotice landing = only(w.heard("body"), "enter").front();
        EXPECT_EQ(landing.other, "ground");
        EXPECT_TRUE(landing.enabled);
        ASSERT_EQ(landing.contacts.size(), c.points);
        // The body's origin is its centre, about half a metre above the ground on landing, so a
        // correct contact point lies below it.
        const float bodyY = position2(*w.scene().find("body")).y;
        for (const ContactPoint2D& p : landing.contacts) {
            EXPECT_EQ(p.normal, glm::vec2(0.0f, 1.0f)); // exactly: the game compares |N.x| with 1
            EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
            EXPECT_LT(p.point.y, bodyY);
        }
        if (c.points == 2) {
            // Compared without a tolerance: the bottom side is level, so both of its points must
            // come out at the same height.
            EXPECT_EQ(landing.contacts[0].point.y, landing.contacts[1].point.y);
        }

        // The ground hears the same contact, its normal pointing from the body down into it.
        const auto groundSide = only(w.heard("ground"), "enter");
        // One contact gives one "enter" on each side, in the same step and with the same number of
        // points. Only the normal differs: (0, 1) for the body becomes (0, -1) for the ground.
        ASSERT_EQ(groundSide.size(), 1u);
        EXPECT_EQ(groundSide[0].other, "body");
        EXPECT_EQ(groundSide[0].step, landing.step);
        ASSERT_EQ(groundSide[0].contacts.size(), c.points);
        EXPECT_EQ(groundSide[0].contacts[0].normal, glm::vec2(0.0f, -1.0f));
    }
}

TEST(ContactNotices, AxisAlignedWallGivesAnExactlyHorizontalNormal) {
    for (const Shape shape : {Shape::Circle, Shape::Box}) {
        SCOPED_TRACE(shape == Shape::Circle ? "circle" : "box");
        TestWorld w;
        w.staticBox("wall", {3.0f, 0.0f}, {1.0f, 10.0f}); // face at x = 2.5
        Rigidbody2D& rb = dropBody(w, shape, {0.0f, 0.0f});
        // Without gravity the body keeps to the line y = 0. Its front starts at x = 0.5 and has 2
        // m to go to the face, about 0.67 s at 3 m/s, well within the step limit.
        rb.setGravityScale(0.0f);
        rb.setVelocity({3.0f, 0.0f});
        ASSERT_TRUE(w.stepUntil([&] { return w.hears("body", "enter"); }));

        const HeardNotice hit = only(w.heard("body"), "enter").front();
        ASSERT_FALSE(hit.contacts.empty());
        for (const ContactPoint2D& p : hit.contacts) {
            // The normal points from the wall back towards the body, which comes from the left,
            // hence -1. Exact equality also demands that y carries no rounding noise.
            EXPECT_EQ(p.normal, glm::vec2(-1.0f, 0.0f));
            EXPECT_NEAR(p.point.x, 2.5f, 0.02f);
        }
        // A box meets the wall with a whole side: two points at different heights.
        if (shape == Shape::Box) {
            ASSERT_EQ(hit.contacts.size(), 2u);
            EXPECT_NE(hit.contacts[0].point.y, hit.contacts[1].point.y);
        }
    }
}

TEST(ContactNotices, SlopeNormalIsPerpendicularToTheSurface) {
    const float angle = std::numbers::pi_v<float> / 6.0f; // 30 degrees
    // The surface runs along (cos a, sin a); a quarter turn counter-clockwise gives its upward
    // normal (-sin a, cos a), here about (-0.5, 0.866).
    const glm::vec2 expected(-std::sin(angle), std::cos(angle));
    // The same slope is built in two ways, from a line and from a rotated box, and both must give
    // the same normal.
    for (const bool edge : {false, true}) {
        SCOPED_TRACE(edge ? "edge slope" : "tilted box");
        TestWorld w;
        GameObject& slope = w.object("slope", {0.0f, 0.0f});
        if (edge) {
            // The line passes through the object's origin and reaches 10 m to either side along
            // the slope: half is about (8.66, 5).
            const glm::vec2 half = 10.0f * glm::vec2(std::cos(angle), std::sin(angle));
            slope.addComponent<EdgeCollider2D>().setPoints({-half, half});
        } else {
            slope.transform().setRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
            // Only 1 cm thick, so its upper face lies within half a centimetre of the line used by
            // the other case.
            slope.addComponent<BoxCollider2D>().setSize({20.0f, 0.01f});
        }
        dropBody(w, Shape::Circle, {0.0f, 1.5f});
        ASSERT_TRUE(w.stepUntil([&] { return w.hears("body", "enter"); }));

        const HeardNotice landing = only(w.heard("body"), "enter").front();
        ASSERT_EQ(landing.contacts.size(), 1u);
        // A tolerance is needed here, unlike in the axis-aligned tests, because the sines, cosines
        // and the rotation are rounded.
        EXPECT_NEAR(landing.contacts[0].normal.x, expected.x, 1e-5f);
        EXPECT_NEAR(landing.contacts[0].normal.y, expected.y, 1e-5f);
        // At 30 degrees |x| is about 0.5. A slope must never read as a vertical wall, which is
        // what a value of 1 would mean.
        EXPECT_LT(std::abs(landing.contacts[0].normal.x), 1.0f);
    }
}

TEST(ContactNotices, EdgeTerrainIsSolidWhateverItsWinding) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        bool loop;
        // The same sign gives the start height, the expected normal and the resting place: -1
        // starts the body at y = -2, expects (0, -1) and rest at y = -0.5.
        float from; // the body starts above (1) or below (-1) the line y = 0
    };
    // The lines and both loops share a stretch along y = 0 from x = -5 to 5, so the body meets the
    // same surface in each case and only the point order or the side of approach changes.
    const std::vector<Case> cases = {
        {"line drawn left to right", {{-5, 0}, {0, 0}, {5, 0}}, false, 1.0f},
        {"line drawn right to left", {{5, 0}, {0, 0}, {-5, 0}}, false, 1.0f},
        {"line met from below", {{-5, 0}, {0, 0}, {5, 0}}, false, -1.0f},
        {"counter-clockwise loop", {{-5, -2}, {5, -2}, {5, 0}, {-5, 0}}, true, 1.0f},
        {"clockwise loop", {{-5, -2}, {-5, 0}, {5, 0}, {5, -2}}, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        auto& edge = w.object("terrain", {0.0f, 0.0f}).addComponent<EdgeCollider2D>();
        edge.setLoop(c.loop);
        edge.setPoints(c.points);
        Rigidbody2D& rb = dropBody(w, Shape::Circle, {0.0f, 2.0f * c.from});
        // From below: float up into it.
        if (c.from < 0.0f) rb.setGravityScale(-1.0f);
        ASSERT_TRUE(w.stepUntil([&] { return w.hears("body", "enter"); }));

        const HeardNotice landing = only(w.heard("body"), "enter").front();
        ASSERT_EQ(landing.contacts.size(), 1u);
        // The normal follows the side the body came from, not the order of the points.
        EXPECT_EQ(landing.contacts[0].normal, glm::vec2(0.0f, c.from));
        // Fifty further steps show that the line goes on holding the body: its centre stays one
        // radius, 0.5 m, from the line and no "exit" is heard.
        w.step(50);
        EXPECT_NEAR(position2(*w.scene().find("body")).y, 0.5f * c.from, 0.02f) << "it rests on the line";
        EXPECT_FALSE(w.hears("body", "exit"));
    }
}

TEST_F(PhysicsTest, StayComesEveryStepWhileTouching) {
    listen(staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f}));
    dropBody(*this, Shape::Box, {0.0f, 1.0f});
    ASSERT_TRUE(stepUntil([&] { return hears("body", "enter"); }));
    // The step that brought the "enter". No "stay" belongs to it, so the first one is due in step
    // landed + 1.
    const int landed = steps;
    step(30);

    for (const std::string side : {"body", "ground"}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(only(heard(side), "enter").size(), 1u);
        EXPECT_TRUE(only(heard(side), "exit").empty());
        const auto stays = only(heard(side), "stay");
        // Thirty steps must give thirty stays on either side: a skipped step or a doubled notice
        // changes the count, and the step numbers below show where.
        ASSERT_EQ(stays.size(), 30u);
        for (std::size_t i = 0; i < stays.size(); ++i) {
            EXPECT_EQ(stays[i].step, landed + 1 + static_cast<int>(i));
            EXPECT_EQ(stays[i].contacts.size(), 2u);
        }
    }
}

TEST(ContactNotices, ExitWhenAColliderLeavesTheWorld) {
    enum class Leave { DisableCollider, DeactivateObject, DestroyObject };
    struct Case {
        const char* name;
        Leave how;
    };
    const Case cases[] = {{"collider disabled", Leave::DisableCollider},
                          {"object deactivated", Leave::DeactivateObject},
                          {"object destroyed", Leave::DestroyObject}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        w.listen(w.staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f}));
        dropBody(w, Shape::Circle, {0.0f, 1.0f});
        // This reference is valid only while the object lives; after the DestroyObject case it
        // must not be used again.
        GameObject& body = *w.scene().find("body");
        ASSERT_TRUE(w.stepUntil([&] { return w.hears("body", "enter"); }));
        w.step(3);
        // Later the list must still have this length, which shows that the leaving object heard
        // neither an "exit" nor another "stay".
        const std::size_t bodyHeardBefore = w.heard("body").size();

        switch (c.how) {
        // Looked up by the base type Collider, which also finds the circle that dropBody() added.
        case Leave::DisableCollider: body.getComponent<Collider>()->setEnabled(false); break;
        case Leave::DeactivateObject: body.setActive(false); break;
        case Leave::DestroyObject:
            w.scene().destroy(body);
            w.scene().flushDestroyed(); // as at the end of the frame: the object is gone
            break;
        }
        // The last step before the change takes effect. The "exit" is expected at left + 1, so it
        // is raised by the next step and not from within the call that removed the collider.
        const int left = w.steps;
        w.step(3);

        const auto exits = only(w.heard("ground"), "exit");
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0].other, "body");
        EXPECT_EQ(exits[0].step, left + 1);
        // With one side gone there are no points left to report, so an "exit" comes with an empty
        // contact list and enabled still true.
        EXPECT_TRUE(exits[0].contacts.empty());
        EXPECT_TRUE(exits[0].enabled);
        // In the three steps after the change the ground may hear the "exit" and nothing else; a
        // late "stay" would fail here.
        for (const HeardNotice& n : w.heard("ground")) {
            if (n.step > left) {
                EXPECT_EQ(n.what, "exit");
            }
        }
        // The list can be read even after the object is destroyed, because the TestWorld owns it
        // and not the recorder.
        EXPECT_EQ(w.heard("body").size(), bodyHeardBefore) << "the leaving side hears nothing more";

        // The object is gone, so body dangles from here on and there is nothing to bring back.
        if (c.how == Leave::DestroyObject) continue;
        // Back in the world: a fresh contact.
        if (c.how == Leave::DisableCollider) body.getComponent<Collider>()->setEnabled(true);
        if (c.how == Leave::DeactivateObject) body.setActive(true);
        w.step(2);
        // The count covers the whole test: one "enter" from the landing and one from the return.
        // The body is still at the ground, so two steps are enough.
        EXPECT_EQ(only(w.heard("ground"), "enter").size(), 2u);
        EXPECT_EQ(only(w.heard("body"), "enter").size(), 2u);
    }
}

TEST_F(PhysicsTest, TriggerReportsABodyPassingThroughToBothSides) {
    GameObject& water = staticBox("water", {0.0f, 0.0f}, {4.0f, 1.0f});
    water.getComponent<Collider>()->setTrigger(true);
    listen(water);
    Rigidbody2D& rb = dropBody(*this, Shape::Circle, {0.0f, 3.0f});
    // The band spans y = -0.5 to 0.5 and the ball's radius is 0.5, so they overlap while its
    // centre is between 1 and -1. Stopping below -3 leaves time for the "trigger exit".
    ASSERT_TRUE(stepUntil([&] { return position2(*scene().find("body")).y < -3.0f; }));

    // A trigger does not collide: the body fell freely (v = -g t).
    EXPECT_NEAR(rb.velocity().y, -PhysicsWorld::kGravity * Time::kFixedStep * static_cast<float>(steps), 1e-3f);
    for (const auto& [side, other] : {std::pair{"body", "water"}, std::pair{"water", "body"}}) {
        SCOPED_TRACE(side);
        const auto& list = heard(side);
        // Needs an enter, at least one stay and an exit; it also guards front() and back() against
        // an empty list.
        ASSERT_GE(list.size(), 3u);
        EXPECT_EQ(list.front().what, "trigger enter");
        EXPECT_EQ(list.back().what, "trigger exit");
        // Walks the entries between the first and the last. Each must follow its predecessor by
        // one step, so gaps and doubled notices both fail.
        for (std::size_t i = 1; i + 1 < list.size(); ++i) {
            EXPECT_EQ(list[i].what, "trigger stay");
            EXPECT_EQ(list[i].step, list[i - 1].step + 1);
        }
        for (const HeardNotice& n : list) EXPECT_EQ(n.other, other);
        // The ball (1 m) overlaps the 1 m band while it falls 2 m, at about 7 m/s here: ~14 steps.
        EXPECT_GT(list.size(), 8u);
    }
}

TEST_F(PhysicsTest, OneWaySurfaceLetsABodyUpThroughAndHoldsItFromAbove) {
    GameObject& ledge = staticBox("ledge", {0.0f, 2.0f}, {4.0f, 0.2f}); // top at 2.1
    ledge.getComponent<Collider>()->setOneWay(true);
    listen(ledge);
    GameObject& ballObject = object("body", {0.0f, 0.0f});
    ballObject.addComponent<CircleCollider2D>().setRadius(0.25f);
    listen(ballObject);
    // To clear the ledge the centre must rise above 2.1 + 0.25 = 2.35 m, so a peak near 3.3 m
    // leaves room for a real exit before it falls back.
    body(ballObject).setVelocity({0.0f, 8.0f}); // rises about 3.3 m
    step(150);

    const auto& list = heard("body");
    ASSERT_FALSE(list.empty());
    // Passing up through: no response, enabled false throughout, up to its exit.
    EXPECT_EQ(list.front().what, "enter");
    EXPECT_FALSE(list.front().enabled);
    std::size_t i = 0;
    // Walks the first passage and leaves i at its "exit". Without one, i ends at list.size() and
    // the assertion below stops the test before list[i] is read.
    for (; i < list.size() && list[i].what != "exit"; ++i) EXPECT_FALSE(list[i].enabled) << "step " << list[i].step;
    ASSERT_LT(i, list.size());
    EXPECT_FALSE(list[i].enabled);
    // Falling back onto it from above: an ordinary, enabled landing.
    ASSERT_LT(i + 1, list.size());
    EXPECT_EQ(list[i + 1].what, "enter");
    EXPECT_TRUE(list[i + 1].enabled);
    ASSERT_EQ(list[i + 1].contacts.size(), 1u);
    EXPECT_EQ(list[i + 1].contacts[0].normal, glm::vec2(0.0f, 1.0f));
    // The last notice is a "stay", so the ball is still lying on the ledge after 150 steps.
    EXPECT_EQ(list.back().what, "stay");
    EXPECT_TRUE(list.back().enabled);
    // Ledge top 2.1 plus the ball's radius 0.25.
    EXPECT_NEAR(position2(ballObject).y, 2.35f, 0.02f);
    // The ledge hears both contacts: the disabled one on the way up and the enabled landing.
    EXPECT_EQ(only(heard("ledge"), "enter").size(), 2u);
}

TEST_F(PhysicsTest, NoticesOfAChildColliderAlsoReachItsBodysObject) {
    listen(staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f}));
    GameObject& cart = object("cart", {0.0f, 3.0f}); // a body, no collider of its own
    listen(cart);
    // Gives the cart the only Rigidbody2D in the pair. The wheel has none, so its collider belongs
    // to the cart's body.
    body(cart);
    GameObject& wheel = scene().createObject("wheel", &cart.transform());
    wheel.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    wheel.addComponent<CircleCollider2D>();
    listen(wheel);
    ASSERT_TRUE(stepUntil([&] { return hears("cart", "enter"); }));

    for (const std::string side : {"cart", "wheel"}) {
        SCOPED_TRACE(side);
        const HeardNotice landing = only(heard(side), "enter").front();
        EXPECT_EQ(landing.other, "ground");
        // The notice names the object whose collider touched, so the cart hears "wheel" here
        // although the notice reached the cart itself.
        EXPECT_EQ(landing.self, "wheel");
        EXPECT_EQ(landing.contacts.size(), 1u);
    }
    // From the ground's side, too, the other object is the collider's own and not the one holding
    // the body.
    EXPECT_EQ(only(heard("ground"), "enter").front().other, "wheel");
}

/// Counts the notices it hears.
class Ear : public Component {
public:
    // Enters and stays add to the same number, so it also grows while a contact merely lasts;
    // exits are not counted.
    int heard = 0;
    void onCollisionEnter(const Collision&) override { ++heard; }
    void onCollisionStay(const Collision&) override { ++heard; }
    void onTriggerEnter(Collider&) override { ++heard; }
    void onTriggerStay(Collider&) override { ++heard; }
};

TEST_F(PhysicsTest, OnlyEnabledComponentsHearNotices) {
    GameObject& ground = staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    // Two listeners on one object that differ only in their enabled flag, so a difference in their
    // counts can come from nothing else.
    Ear& on = ground.addComponent<Ear>();
    Ear& off = ground.addComponent<Ear>();
    off.setEnabled(false);
    GameObject& water = staticBox("water", {0.0f, 0.5f}, {2.0f, 1.0f});
    water.getComponent<Collider>()->setTrigger(true);
    Ear& wet = water.addComponent<Ear>();
    // Starts with its lower edge at y = 0.1, already inside the water, which spans y = 0 to 1, and
    // 0.1 m above the ground. Ten steps are enough to reach both.
    ball("ball", {0.0f, 0.6f});
    step(10);
    EXPECT_GT(on.heard, 0);
    EXPECT_GT(wet.heard, 0);
    EXPECT_EQ(off.heard, 0);
}

TEST_F(PhysicsTest, SwitchingToATriggerTurnsTheContactIntoAnOverlap) {
    GameObject& ice = staticBox("ice", {0.0f, -0.5f}, {20.0f, 1.0f});
    listen(ice);
    dropBody(*this, Shape::Box, {0.0f, 0.6f});
    ASSERT_TRUE(stepUntil([&] { return hears("body", "enter"); }));
    step(5);

    ice.getComponent<Collider>()->setTrigger(true); // it melts
    // The switch is made between steps, so its notices are due in step melted + 1.
    const int melted = steps;
    step(15);
    for (const auto& [side, other] : {std::pair{"body", "ice"}, std::pair{"ice", "body"}}) {
        SCOPED_TRACE(side);
        std::vector<std::string> after;
        for (const HeardNotice& n : heard(side)) {
            // Collects one step only and keeps the order: the old contact must end before the
            // overlap begins.
            if (n.step == melted + 1) after.push_back(n.what);
        }
        EXPECT_EQ(after, (std::vector<std::string>{"exit", "trigger enter"}));
    }
    // The box had rested at y = 0.5; below 0.2 nothing is holding it up any more.
    EXPECT_LT(position2(*scene().find("body")).y, 0.2f) << "it sinks in";
}

/// On landing, removes what landed and drops a new ball in its place.
class Replacer : public Component {
public:
    void onCollisionEnter(const Collision& c) override {
        // The second ball lands on this ground too. Without the name check it would be replaced in
        // turn, and so would its successors.
        if (c.gameObject->name() != "ball") return;
        scene().destroy(*c.gameObject);
        GameObject& next = scene().createObject("second ball");
        next.transform().setPosition({5.0f, 3.0f, 0.0f});
        next.addComponent<CircleCollider2D>();
        next.addComponent<Rigidbody2D>();
    }
};

TEST_F(PhysicsTest, NoticeHandlersMayCreateAndDestroyBodies) {
    GameObject& ground = staticBox("ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    ground.addComponent<Replacer>();
    listen(ground);
    ball("ball", {0.0f, 1.0f});
    // Runs whole frames instead of bare steps, because destroyed objects are flushed at the end of
    // a frame. The recorder's step counter does not advance here, so this test compares no step
    // numbers.
    for (int i = 0; i < 120 && !scene().find("second ball"); ++i) engine.frame();
    ASSERT_NE(scene().find("second ball"), nullptr);
    for (int i = 0; i < 120; ++i) engine.frame();

    EXPECT_EQ(scene().find("ball"), nullptr);
    EXPECT_NEAR(position2(*scene().find("second ball")).y, 0.5f, 0.02f) << "the new ball fell and landed";
    const auto exits = only(heard("ground"), "exit");
    // One "exit" only, from the destroyed ball; the second ball is still resting on the ground.
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].other, "ball");
}

} // namespace
} // namespace engine::testing
