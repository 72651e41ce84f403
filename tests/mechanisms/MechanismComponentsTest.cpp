// The mechanisms' components in small worlds built in code, frame by frame: what the engine's
// frames, routines and class-wide flags decide (what the physics decides runs on the playgrounds).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "level/InputManager.h"
#include "mechanisms/changeImage.h"
#include "mechanisms/controllerRope.h"
#include "mechanisms/controllerRope2.h"
#include "mechanisms/moveGround.h"
#include "mechanisms/movexich.h"
#include "mechanisms/xich.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/Steps.h"

namespace game {
namespace {

using testing::kFrame;


class Mechanisms : public ::testing::Test {
protected:
    void SetUp() override { engine.log().setEchoToStderr(false); }

    engine::GameObject& at(const char* name, glm::vec3 p) {
        engine::GameObject& o = scene.createObject(name);
        o.transform().setPosition(p);
        return o;
    }
    /// A plate's hanging object at `rest`, its pressed point `pressed` above it, and its button.
    template <class Plate>
    Plate& plate(const char* name, glm::vec3 rest, glm::vec3 pressed) {
        auto& p = at(name, rest).addComponent<Plate>();
        p.Rope = at("rope", rest).ref();
        p.pos1 = at("pos1", rest).ref();
        p.pos2 = at("pos2", pressed).ref();
        p.nutbam = at("button", {0, 0, 0}).ref();
        p.pos1nut = at("raised", {0, 0, 0}).ref();
        p.pos2nut = at("sunk", {0, -0.1f, 0}).ref();
        return p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }

    engine::Engine engine{testing::headlessConfig()};
    engine::Scene& scene = engine.scenes().activeScene();
};

TEST_F(Mechanisms, SharedPlatesAllMoveWhileAnyCharacterFlagIsSet) {
    auto& a = plate<controllerRope>("a", {0, 0, 0}, {0, 2, 0});
    auto& b = plate<controllerRope>("b", {5, 0, 0}, {5, -2, 0});
    a.pos2->transform().setParent(&a.Rope->transform()); // placed under the object it guides
    controllerRope::down1 = true; // left over from an earlier level
    frames(1);
    EXPECT_FALSE(controllerRope::down) << "each plate clears the flags at its start";

    controllerRope::down2 = true; // the ice character stands on some plate of the class
    frames(30);
    EXPECT_TRUE(controllerRope::down);
    EXPECT_NEAR(a.Rope->transform().position().y, 30 * kFrame, 1e-4f);
    EXPECT_NEAR(b.Rope->transform().position().y, -30 * kFrame, 1e-4f);
    EXPECT_NEAR(a.nutbam->transform().position().y, -0.1f, 1e-6f) << "the button has sunk";
    frames(120);
    EXPECT_EQ(a.Rope->transform().position(), glm::vec3(0, 2, 0)) << "arrived, its point left where it was placed";
    EXPECT_EQ(b.Rope->transform().position(), glm::vec3(5, -2, 0));

    controllerRope::down2 = false;
    frames(150);
    EXPECT_EQ(a.Rope->transform().position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(b.Rope->transform().position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(a.nutbam->transform().position(), glm::vec3(0, 0, 0)) << "and risen again";
}

TEST_F(Mechanisms, TimerPlateHoldsForItsTimeThenLetsGoAndARepressRefills) {
    auto& p = plate<controllerRope2>("timer", {0, 2, 0}, {0, 2, 0}); // resting on its pressed point
    p.pos1->transform().setPosition({0, 0, 0});
    p.deNut = p.gameObject().ref();
    p.timeOpen = 4 * kFrame;
    engine::GameObject& canvas = engine::createCanvas(scene, "canvas");
    engine::Slider& bar =
        engine::createSlider(scene, "bar", canvas.transform(), engine::anchoredAt({0.5f, 0.5f}, {100, 20}), {0, 0});
    p.timeSlider = engine::refTo(&bar);
    frames(1); // start: free, nothing held yet

    // Frame by frame: pressed or not, then the hold left and how far the hanging object is below
    // its pressed point, both in frames. Each free frame starts one countdown step, which runs in
    // the next frame, after the plate's own update.
    struct Frame {
        bool pressed;
        float t;
        float below;
    };
    const std::vector<Frame> sequence = {
        {true, 3, 0},  // full, less the step the free start frame left behind
        {true, 4, 0},  // full
        {false, 4, 0}, // freed: its step runs next frame
        {false, 3, 0}, {false, 2, 0}, {false, 1, 0}, {false, 0, 0},
        {false, 0, 1}, {false, 0, 2}, // below 0: held at 0, the object glides back, a step a frame
        {true, 3, 1},                 // pressed again: refilled, less the last free frame's step
        {true, 4, 0},
        {false, 4, 0}, {false, 3, 0},
    };
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        SCOPED_TRACE(i);
        const Frame& f = sequence[i];
        p.down1 = f.pressed;
        frames(1);
        EXPECT_NEAR(p.t, f.t * kFrame, 1e-5f);
        EXPECT_NEAR(bar.value(), p.t, 1e-5f) << "the bar shows the hold left";
        EXPECT_NEAR(p.Rope->transform().position().y, 2.0f - f.below * kFrame, 1e-4f);
    }
    EXPECT_NEAR(bar.maxValue(), p.timeOpen, 1e-6f);
}

/// A chain on an object of its own: its tiled sprite, capsule and scroller.
struct TestChain {
    xich* chain;
    engine::SpriteRenderer* sprite;
    engine::CapsuleCollider2D* capsule;
};

TEST_F(Mechanisms, TheFirstChainToReachItsLimitStopsEveryChainThatFrame) {
    auto chain = [&](const char* name, float sprite, float collider, bool shortening) {
        engine::GameObject& o = at(name, {0, 0, 0});
        auto& s = o.addComponent<engine::SpriteRenderer>();
        s.size = {0.25f, sprite};
        auto& c = o.addComponent<engine::CapsuleCollider2D>();
        c.setSize({0.25f, collider});
        auto& x = o.addComponent<xich>();
        x.xichlen = shortening;
        o.addComponent<movexich>().scrollSpeed = 2.0f;
        return TestChain{&x, &s, &c};
    };
    // In frame order: a lengthening chain, a shortening one less than a step off its limit, and
    // another shortening one.
    const TestChain first = chain("first", 1.0f, 2.3f, false);
    const TestChain nearlyShort = chain("nearlyShort", 0.353f, 1.1f, true);
    const TestChain last = chain("last", 2.0f, 4.0f, true);
    xich::len = true;
    frames(1);
    EXPECT_FALSE(xich::len) << "each chain clears the flag at its start";
    EXPECT_EQ(first.sprite->textureOffset, glm::vec2(0.0f)) << "still chains do not scroll";

    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        xich::len = true; // a head has left its support
        frames(1);
        EXPECT_NEAR(first.sprite->size.y, 1.0f + 0.005f * (restart + 1), 1e-5f);
        EXPECT_NEAR(first.capsule->size().y, 2.3f + 0.01f * (restart + 1), 1e-5f);
        EXPECT_NEAR(first.capsule->size().x, 0.25f, 1e-6f) << "widths never change";
        EXPECT_NEAR(first.sprite->textureOffset.y, engine.time().time() * 2.0f, 1e-5f) << "links run while moving";
        EXPECT_NEAR(nearlyShort.sprite->size.y, 0.35f, 1e-6f);
        EXPECT_NEAR(nearlyShort.capsule->size().y, 1.0f, 1e-6f) << "snapped to the short limit";
        EXPECT_FALSE(xich::len) << "which stops every chain, again at each restart";
        EXPECT_EQ(last.sprite->size.y, 2.0f) << "later in the frame, it saw the chains stopped";
    }
    const glm::vec2 offset = first.sprite->textureOffset;
    frames(5);
    EXPECT_EQ(first.sprite->textureOffset, offset) << "stopped: the links stay put";
}

TEST_F(Mechanisms, AChainWhoseColliderRunsOutKeepsASliver) {
    engine::GameObject& o = at("thin", {0, 0, 0});
    o.addComponent<engine::SpriteRenderer>().size = {0.25f, 2.0f};
    auto& capsule = o.addComponent<engine::CapsuleCollider2D>();
    capsule.setSize({0.25f, 0.02f});
    o.addComponent<xich>().xichlen = true;
    frames(1);
    xich::len = true;
    frames(5);
    EXPECT_TRUE(xich::len);
    EXPECT_GT(capsule.size().y, 0.0f);
    for (const std::string& line : engine.log().lines()) EXPECT_EQ(line.rfind("E ", 0), std::string::npos) << line;
}

TEST_F(Mechanisms, APlatformPlacedOnItsSecondEndHeadsForTheFirstFirst) {
    auto& platform = at("platform", {4, 0, 0}).addComponent<moveGround>();
    // Placed as children of the platform: they stay where they were placed all the same.
    platform.pos1 = scene.createObject("pos1", &platform.transform()).ref();
    platform.pos1->transform().setPosition({0, 0, 0});
    platform.pos2 = scene.createObject("pos2", &platform.transform()).ref();
    frames(1);
    EXPECT_EQ(platform.pos, platform.pos1);
    EXPECT_NEAR(platform.transform().position().x, 4.0f - kFrame, 1e-5f);
    frames(4 * 60 - 1); // there after four seconds: it turns back at once
    EXPECT_EQ(platform.pos, platform.pos2);
    frames(3);
    EXPECT_NEAR(platform.transform().position().x, 3 * kFrame, 1e-4f);
}

TEST_F(Mechanisms, APlatformWithBothEndsOnOnePointSitsThere) {
    auto& platform = at("platform", {1, 1, 0}).addComponent<moveGround>();
    platform.pos1 = at("pos1", {0, 1, 0}).ref();
    platform.pos2 = at("pos2", {0, 1, 0}).ref();
    frames(120);
    EXPECT_EQ(platform.transform().position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(platform.pos, platform.pos1);
}

TEST_F(Mechanisms, TheSwapImageShowsWhoIsSteeredByTheNextFrame) {
    engine::GameObject& canvas = engine::createCanvas(scene, "canvas");
    auto image = [&](const char* name, const char* sprite) {
        return &engine::createImage(scene, name, canvas.transform(), engine::anchoredAt({0.5f, 0.5f}, {10, 10}), {0, 0},
                                    sprite);
    };
    engine::Image* badge = image("badge", "");
    auto& swap = badge->gameObject().addComponent<changeImage>();
    swap.ima1 = engine::refTo(image("fire picture", "fire.svg"));
    swap.ima2 = engine::refTo(image("ice picture", "ice.svg"));
    InputManager::fire = false;
    frames(1);
    EXPECT_EQ(badge->sprite(), "ice.svg");
    InputManager::fire = true; // swapped after this frame's update
    frames(1);
    EXPECT_EQ(badge->sprite(), "fire.svg");
    InputManager::fire = false;
}

} // namespace
} // namespace game
