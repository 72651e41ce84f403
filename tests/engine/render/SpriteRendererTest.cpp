/*
 * Draws sprites through a whole engine and compares the colours of single pixels read back from
 * the frame. A test places sprites before a camera with a black background, runs a frame, then
 * turns world points into screen points to look at. A change to a sprite or its object shows only
 * after another frame, so frames and checks alternate. One check sorts a plain list of renderers
 * and draws nothing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using testing_support::near;
using testing_support::pixelAt;

const glm::vec3 kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kBackground{0, 0, 0};

// Red on the left and blue on the right, so that a mirrored, turned or shifted picture differs
// from a plain one at a single pixel.
std::vector<unsigned char> halvesSvg() {
    const std::string s =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<rect width='32' height='64' fill='#ff0000'/><rect x='32' width='32' height='64' fill='#0000ff'/></svg>";
    return {s.begin(), s.end()};
}

class SpriteRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        e->graphics().addImage("red", testing_support::solidSvg("#ff0000"));
        e->graphics().addImage("green", testing_support::solidSvg("#00ff00"));
        e->graphics().addImage("blue", testing_support::solidSvg("#0000ff"));
        e->graphics().addImage("halves", halvesSvg());
        auto& camera = scene().createObject("camera").addComponent<engine::Camera>();
        camera.backgroundColor = {0, 0, 0, 1};
    }
    engine::Scene& scene() { return e->scenes().activeScene(); }
    // Gives the sprite an object of its own in the active scene. Size is in world units: the
    // default 2 by 2 covers 128 by 128 pixels. Pivot and draw order keep the component's defaults
    // until a test changes them.
    engine::SpriteRenderer& sprite(const std::string& image, glm::vec3 at = {0, 0, 0}, glm::vec2 size = {2, 2}) {
        engine::GameObject& o = scene().createObject(image);
        o.transform().setPosition(at);
        auto& s = o.addComponent<engine::SpriteRenderer>();
        s.setSprite(image);
        s.size = size;
        return s;
    }
    // 64 logical pixels per world unit, world origin at the screen's centre.
    static glm::vec2 screen(float x, float y) { return {640.0f + x * 64.0f, 360.0f - y * 64.0f}; }
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine();
};

TEST_F(SpriteRendererTest, DrawsAtTheObjectsPlaceAndSizeAroundThePivot) {
    sprite("red", {3, 1, 0});
    // With its pivot at the bottom the blue square fills y from -2 to -1. Around a centred pivot
    // it would fill -2.5 to -1.5, and the check at -2.3 would find blue.
    auto& bottom = sprite("blue", {-3, -2, 0}, {1, 1});
    bottom.pivot = {0.5f, 0.0f};
    e->frame();
    // The red square spans x 2 to 4 and y 0 to 2, so 3.9 and 1.9 lie just inside its corner and
    // 4.1 just outside its right edge.
    EXPECT_TRUE(near(pixelAt(*e, screen(3, 1)), kRed));
    EXPECT_TRUE(near(pixelAt(*e, screen(3.9f, 1.9f)), kRed));
    EXPECT_TRUE(near(pixelAt(*e, screen(4.1f, 1.0f)), kBackground));
    // Bottom pivot: the sprite stands on its point.
    EXPECT_TRUE(near(pixelAt(*e, screen(-3, -1.5f)), kBlue));
    EXPECT_TRUE(near(pixelAt(*e, screen(-3, -2.3f)), kBackground));
}

TEST_F(SpriteRendererTest, FlipsNegativeScaleAndRotationTurnTheImage) {
    struct Case {
        const char* what;
        bool flipX;
        glm::vec3 scale;
        float degrees;
        glm::vec3 left, right; // colours seen left and right of the centre
        glm::vec3 below;       // colour seen below the centre
    };
    const Case cases[] = {
        {"plain", false, {1, 1, 1}, 0.0f, kRed, kBlue, kRed},
        {"flipX", true, {1, 1, 1}, 0.0f, kBlue, kRed, kBlue},
        {"mirrored by scale", false, {-1, 1, 1}, 0.0f, kBlue, kRed, kBlue},
        {"quarter turn", false, {1, 1, 1}, 90.0f, kBackground, kBackground, kRed},
    };
    for (const Case& c : cases) {
        auto& s = sprite("halves", {0, 0, 0}, {2, 2});
        s.flipX = c.flipX;
        s.transform().setLocalScale(c.scale);
        s.transform().setLocalRotation(glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1)));
        // After a quarter turn the bar is 1 wide and 2 tall, so x = -0.7 and 0.7 miss it. The
        // point (-0.1, -0.5) comes from (-0.5, 0.1) on the unturned bar, in its red half.
        if (c.degrees != 0.0f) s.size = {2, 1}; // a bar, so the turn shows
        e->frame();
        EXPECT_TRUE(near(pixelAt(*e, screen(-0.7f, 0.1f)), c.left)) << c.what;
        EXPECT_TRUE(near(pixelAt(*e, screen(0.7f, 0.1f)), c.right)) << c.what;
        EXPECT_TRUE(near(pixelAt(*e, screen(-0.1f, -0.5f)), c.below)) << c.what;
        // The sprite has to go before the next case: a leftover 2 by 2 one would show beside the
        // turned bar, where background is expected.
        scene().destroy(s.gameObject());
        e->frame();
    }
}

TEST_F(SpriteRendererTest, DrawOrderIsLayerThenOrderThenCreation) {
    auto& a = sprite("red");
    auto& b = sprite("green");
    auto& c = sprite("blue");
    struct Case {
        int layers[3];
        int orders[3];
        glm::vec3 top;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, kBlue},  // ties: the last created on top
        {{0, 0, 0}, {5, 0, 0}, kRed},   // higher order on top
        {{1, 0, 0}, {0, 9, 9}, kRed},   // layer beats order
        {{0, 2, 1}, {0, -3, 7}, kGreen},
    };
    engine::SpriteRenderer* sprites[3] = {&a, &b, &c};
    for (const Case& k : cases) {
        for (int i = 0; i < 3; ++i) {
            sprites[i]->sortingLayer = k.layers[i];
            sprites[i]->sortingOrder = k.orders[i];
        }
        e->frame();
        EXPECT_TRUE(near(pixelAt(*e, screen(0, 0)), k.top));
    }
    // Layers and orders are equal and the list starts out of creation order, so a sort that merely
    // keeps ties as they came would fail.
    std::vector<engine::Renderer*> list{&c, &a, &b};
    for (auto* s : sprites) s->sortingLayer = s->sortingOrder = 0;
    engine::sortForDrawing(list);
    EXPECT_EQ(list, (std::vector<engine::Renderer*>{&a, &b, &c}));
}

TEST_F(SpriteRendererTest, TiledSpritesRepeatAndScrollWithTheTextureOffset) {
    // One image, red left and blue right, repeated twice across a 4-unit strip.
    auto& strip = sprite("halves", {0, 0, 0}, {4, 1});
    strip.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    strip.tileSize = {2, 1};
    e->frame();
    const glm::vec3 unshifted[4] = {kRed, kBlue, kRed, kBlue};
    // The strip spans -2 to 2 and each half of a tile is one unit wide, so the four samples hit
    // the middles of the halves.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(pixelAt(*e, screen(-1.5f + i, 0)), unshifted[i])) << i;
    strip.textureOffset = {0.5f, 0.0f}; // half a repeat: the halves swap places
    e->frame();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(pixelAt(*e, screen(-1.5f + i, 0)), unshifted[(i + 1) % 4])) << i;
}

TEST_F(SpriteRendererTest, HiddenObjectsAndEmptySpritesDrawNothing) {
    auto& s = sprite("red");
    s.gameObject().setActive(false);
    sprite("").setSprite("");
    e->frame();
    EXPECT_TRUE(near(pixelAt(*e, screen(0, 0)), kBackground));
    s.gameObject().setActive(true);
    e->frame();
    EXPECT_TRUE(near(pixelAt(*e, screen(0, 0)), kRed));
}

} // namespace
