// What the software renderer's shortcuts must not change: baked tints, opaque parts copied
// rather than blended, quads outside the view left out.

#include "engine/render/Painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/ImageSources.h"
#include "engine/render/OpacityMap.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing_support::pixelAt;

std::vector<unsigned char> svg(const std::string& body, int w = 64, int h = 64) {
    const std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                          std::to_string(h) + "'>" + body + "</svg>";
    return {s.begin(), s.end()};
}

/// An upright quad covering the pixels [x0, x1) x [y0, y1), the whole image on it.
Quad rect(float x0, float y0, float x1, float y1, glm::vec2 uv0 = {0, 0}, glm::vec2 uv1 = {1, 1}) {
    // Corners run bottom left, bottom right, top right, top left, with y growing downwards; uv
    // must follow the same order or the image comes out flipped.
    Quad q;
    q.position[0] = {x0, y1};
    q.position[1] = {x1, y1};
    q.position[2] = {x1, y0};
    q.position[3] = {x0, y0};
    q.uv[0] = {uv0.x, uv1.y};
    q.uv[1] = {uv1.x, uv1.y};
    q.uv[2] = {uv1.x, uv0.y};
    q.uv[3] = {uv0.x, uv0.y};
    return q;
}

/// The largest difference of one channel between two pixel runs. SDL's plain blend rounds a little
/// differently from its tinting one, so a baked tint is a few steps off at most.
int largestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    // Runs of different length count as the worst difference, 255, so a wrong size can't pass as a
    // close match.
    int worst = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Takes the four bytes of a pixel one by one: 0xFF804020 against 0xFF834020 differs by 3,
        // where comparing whole numbers would mix the channels.
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
            worst = std::max(worst, std::abs(d));
        }
    }
    return worst;
}

class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // View and window have the same size, so a quad's coordinates are also the pixels that
        // read() and pixelAt() look at.
        painter.setLetterbox(fitLetterbox({1280, 720}, {1280, 720}));
        painter.clear({0, 1, 0, 1}); // green
        painter.setClip(std::nullopt);
    }
    std::vector<Uint32> read(int x, int y, int w, int h) {
        // Quads may still be waiting in the painter; without the flush the read would miss them.
        painter.flush();
        std::vector<Uint32> out(static_cast<std::size_t>(w * h));
        const SDL_Rect r{x, y, w, h};
        // The pitch is w * 4 because `out` is packed, with no gap between rows: pixel (x, y) of
        // the run is out[y * w + x].
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
        return out;
    }

    // The order of these members matters: each initialiser uses the ones above it, and destruction
    // runs backwards, so the painter goes before the caches it draws from and the engine with its
    // renderer goes last.
    std::unique_ptr<Engine> e = testing_support::makeEngine();
    SDL_Renderer* renderer = e->graphics().sdlRenderer();
    ImageSources sources{e->log(), [](const std::string& key) { return std::filesystem::path(key); }};
    TextureCache textures{renderer, sources, e->log(), true};
    TextCache texts{renderer, e->assetPath("fonts/Comfortaa-Bold.ttf"), e->log()};
    Painter painter{renderer, textures, texts};
};

TEST_F(PainterTest, ABakedTintLooksLikeTintingWhileDrawing) {
    // Colour, soft edges and see-through parts, so that every channel and the blend are tried.
    sources.add("art", svg("<defs><linearGradient id='g' x1='0' y1='0' x2='64' y2='0' gradientUnits='userSpaceOnUse'>"
                           "<stop offset='0' stop-color='#ff8000' stop-opacity='1'/>"
                           "<stop offset='1' stop-color='#2040ff' stop-opacity='0.3'/></linearGradient></defs>"
                           "<circle cx='32' cy='32' r='30' fill='url(#g)'/>"));
    // One tint that only colours and one that also fades, as alpha takes part in the blend.
    const glm::vec4 tints[] = {{0.8f, 0.78f, 0.76f, 1.0f}, {1.0f, 0.5f, 0.25f, 0.6f}};
    for (const glm::vec4& tint : tints) {
        SCOPED_TRACE(tint.a);
        for (int i = 0; i < 40; ++i) textures.trim(); // the image's earlier tint forgotten
        const TextureView baked = textures.get("art", {64, 64}, colorBytes(tint));
        const TextureView plain = textures.get("art", {64, 64});
        // These two checks make sure the views really differ, one with the tint in its pixels and
        // one white; otherwise the comparison below would hold one way of drawing against itself.
        ASSERT_EQ(baked.tint, colorBytes(tint)) << "a tint asked for the first time is baked";
        ASSERT_EQ(plain.tint, kWhite8);
        painter.drawQuad(plain, rect(100, 100, 164, 164), tint);
        // The same tint is passed for both views, though the baked one already carries it. It must
        // not be applied twice: a green of 128 under 0.5 should become 64, not 32.
        painter.drawQuad(baked, rect(300, 100, 364, 164), tint);
        const std::vector<Uint32> a = read(100, 100, 64, 64);
        const std::vector<Uint32> b = read(300, 100, 64, 64);
        // Row 32, column 32 of the 64-wide run is the circle's centre. If it were still the green
        // of clear(), two empty areas would match perfectly.
        ASSERT_NE(a[32 * 64 + 32], 0xFF00FF00u) << "nothing drawn";
        EXPECT_LE(largestDifference(a, b), 5);
    }
}

TEST_F(PainterTest, BakedTextLooksLikeTextTintedWhileDrawing) {
    // A cache of its own, since the fixture's `texts` leaves the last two arguments at their
    // defaults; the check on baked.tint below shows that this one bakes.
    TextCache baking{renderer, e->assetPath("fonts/Comfortaa-Bold.ttf"), e->log(), 16, true};
    const glm::vec4 tint{0.9f, 0.6f, 0.2f, 0.8f};
    const TextureView plain = baking.get("Ag 12", 40, 0, TextAlign::Left);
    const TextureView baked = baking.get("Ag 12", 40, 0, TextAlign::Left, colorBytes(tint));
    ASSERT_EQ(baked.tint, colorBytes(tint));
    // Both areas are read with the plain view's size, so the baked text must fill exactly the same
    // one.
    ASSERT_EQ(plain.size, baked.size);
    const glm::vec2 size(plain.size);
    // The quad is as large as the texture, so texels land on pixels one to one and scaling adds no
    // difference of its own.
    painter.drawQuad(plain, rect(100, 300, 100 + size.x, 300 + size.y), tint);
    painter.drawQuad(baked, rect(500, 300, 500 + size.x, 300 + size.y), tint);
    const std::vector<Uint32> a = read(100, 300, plain.size.x, plain.size.y);
    const std::vector<Uint32> b = read(500, 300, plain.size.x, plain.size.y);
    EXPECT_LE(largestDifference(a, b), 5);
}

TEST_F(PainterTest, OnlyTheSeeThroughPartsOfAnImageAreBlended) {
    // Left half opaque red, right half clear: drawn over green.
    sources.add("atlas", svg("<rect width='32' height='64' fill='#ff0000'/>"));
    const TextureView atlas = textures.get("atlas", {64, 64});
    // The image as a whole isn't opaque, so what may be copied has to be decided for the part each
    // quad shows.
    ASSERT_FALSE(atlas.opaque);
    // u from 0 to 0.5 covers texels 0 to 31, the red half; the next quad shows texels 32 to 63,
    // the clear half, and the third shows both.
    painter.drawQuad(atlas, rect(0, 0, 32, 64, {0, 0}, {0.5f, 1}), {1, 1, 1, 1});
    painter.drawQuad(atlas, rect(100, 0, 132, 64, {0.5f, 0}, {1, 1}), {1, 1, 1, 1});
    painter.drawQuad(atlas, rect(200, 0, 264, 64), {1, 1, 1, 1});
    const auto red = testing_support::Rgba{255, 0, 0, 255};
    const auto green = testing_support::Rgba{0, 255, 0, 255};
    // pixelAt() reads the renderer directly and doesn't flush the painter, unlike read().
    painter.flush();
    auto is = [](testing_support::Rgba p, testing_support::Rgba q) { return p.r == q.r && p.g == q.g && p.b == q.b; };
    EXPECT_TRUE(is(pixelAt(*e, {16, 32}), red));
    EXPECT_TRUE(is(pixelAt(*e, {116, 32}), green)) << "the clear half must show what is under it";
    // The third quad starts at x = 200, so its red half ends at 232: 216 lies in the red and 248
    // in the clear part.
    EXPECT_TRUE(is(pixelAt(*e, {216, 32}), red));
    EXPECT_TRUE(is(pixelAt(*e, {248, 32}), green));
}

TEST_F(PainterTest, QuadsReachingIntoTheViewAreDrawnWhicheverEdgeTheyCross) {
    sources.add("red", testing_support::solidSvg("#ff0000", 64, 64));
    const TextureView red = textures.get("red", {64, 64});
    // Each quad crosses one edge of the 1280 x 720 view: left, right, top, then bottom. The probe
    // sits two pixels in from that edge, where a quad dropped or cut too eagerly would show first.
    const struct {
        Quad quad;
        glm::vec2 inside;
    } cases[] = {
        {rect(-32, 300, 32, 364), {2, 330}},
        {rect(1250, 300, 1314, 364), {1277, 330}},
        {rect(600, -40, 664, 24), {630, 2}},
        {rect(600, 700, 664, 764), {630, 717}},
    };
    for (const auto& c : cases) {
        painter.drawQuad(red, c.quad, {1, 1, 1, 1});
        painter.flush();
        // The background is pure green with no red in it, so a red of 255 can only come from the
        // quad.
        EXPECT_EQ(pixelAt(*e, c.inside).r, 255) << c.inside.x << "," << c.inside.y;
    }
    painter.drawQuad(red, rect(-200, 300, -100, 364), {1, 1, 1, 1}); // wholly outside: nothing, no harm
}

TEST(OpacityMap, TellsOpaqueRectanglesByTheirBlocks) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
        SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, 0xFF336699u);
    const SDL_Rect hole{17, 5, 1, 1}; // one see-through texel, in the block of x 16..23, y 0..7
    SDL_FillRect(s.get(), &hole, 0x80336699u);
    const OpacityMap map(*s);
    EXPECT_FALSE(map.all());
    // Answers go by blocks of 8 x 8 texels and err towards "not opaque": 10..16 holds no
    // see-through texel, yet x = 16 touches the hole's block, so the answer is false, while 10..15
    // stops short of it. Rectangles reaching past the 40 x 20 image are judged by the part inside.
    const struct {
        int x, y, w, h;
        bool opaque;
    } cases[] = {
        {0, 0, 16, 20, true},   {24, 0, 16, 20, true}, {17, 5, 1, 1, false}, {0, 0, 40, 20, false},
        {16, 8, 8, 12, true},   {10, 0, 6, 8, true},   {10, 0, 7, 8, false}, // reaches into the hole's block
        {-5, -5, 10, 10, true}, {38, 18, 10, 10, true},
    };
    for (const auto& c : cases) EXPECT_EQ(map.opaque(c.x, c.y, c.w, c.h), c.opaque) << c.x << "," << c.y << " " << c.w << "x" << c.h;

    // Black instead of the old colour: only alpha counts. A new map is built because the surface
    // has changed since the first one was made.
    SDL_FillRect(s.get(), &hole, 0xFF000000u);
    EXPECT_TRUE(OpacityMap(*s).all());
}

} // namespace
} // namespace engine
