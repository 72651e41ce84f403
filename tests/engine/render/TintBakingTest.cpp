/*
 * Checks when TintBaking tells its caller to use a baked copy of a tinted image, and that
 * tintPixels gives the same bytes as SDL's own colour and alpha modulation. The caller keeps the
 * record of copies: it tells bake() whether one exists and, when the answer is true, counts it as
 * made from then on. endFrame() closes a frame's requests, and both the hold and the quiet period
 * are measured in such frames. One TintBaking carries its history across several calls of run(),
 * which the tests use to put an image in a known state first.
 */
#include "engine/render/TintBaking.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// Which of `frames` requests (one a frame, `image` with the tint given for that frame) were
/// told to use a baked copy, the copy being made the first time it is asked for.
std::vector<bool> run(TintBaking& baking, const std::vector<Rgba8>& frames, const std::string& image = "art#64x64") {
    std::vector<bool> out;
    std::vector<Rgba8> made;
    for (const Rgba8& tint : frames) {
        // Stands in for the caller's cache. It is local to one call, so a second run() on the same
        // TintBaking starts with no copies although the image's history goes on.
        const bool baked = std::find(made.begin(), made.end(), tint) != made.end();
        const bool use = baking.bake(image, tint, baked);
        if (use && !baked) made.push_back(tint);
        out.push_back(use);
        baking.endFrame();
    }
    return out;
}

TEST(TintBaking, ASteadyTintBakesAtOnceAndAFadeOnlyOnceItHolds) {
    TintBaking baking;
    const Rgba8 dim{200, 190, 180, 255};
    EXPECT_EQ(run(baking, {dim, dim, dim}), (std::vector<bool>{true, true, true}));

    // A fade right after: every step is tinted while drawing; its last value is baked once it holds.
    std::vector<Rgba8> fade;
    for (int a = 250; a >= 130; a -= 10) fade.push_back({200, 190, 180, static_cast<std::uint8_t>(a)});
    // A copy, not a reference: the push_back calls below may move the vector's elements.
    const Rgba8 last = fade.back();
    for (int i = 0; i < TintBaking::kSteadyFrames + 1; ++i) fade.push_back(last);
    const std::vector<bool> used = run(baking, fade);
    const std::size_t steps = 13;
    // The 13 steps run from alpha 250 down to 130, so the last value first appears at index 12 and
    // must be refused until index 12 + kSteadyFrames. That leaves two frames expecting true: the
    // one that makes the copy and one that reuses it.
    for (std::size_t i = 0; i < fade.size(); ++i) {
        const bool expected = i >= steps - 1 + static_cast<std::size_t>(TintBaking::kSteadyFrames);
        EXPECT_EQ(used[i], expected) << "frame " << i;
    }
}

TEST(TintBaking, TwoSteadyTintsOfOneImageAreBothBaked) {
    TintBaking baking;
    const Rgba8 red{255, 80, 80, 255};
    const Rgba8 blue{80, 80, 255, 255};
    std::vector<bool> redUsed;
    std::vector<bool> blueUsed;
    bool redMade = false;
    bool blueMade = false;
    for (int frame = 0; frame < 2 * TintBaking::kSteadyFrames; ++frame) {
        redUsed.push_back(baking.bake("art", red, redMade));
        // Stays true once set, as a copy that was made remains available in later frames.
        redMade = redMade || redUsed.back();
        blueUsed.push_back(baking.bake("art", blue, blueMade));
        blueMade = blueMade || blueUsed.back();
        baking.endFrame();
    }
    EXPECT_TRUE(redUsed.front()) << "the first tint asked for is baked at once";
    EXPECT_FALSE(blueUsed.front());
    EXPECT_TRUE(blueUsed.back()) << "the second once it has held";
}

TEST(TintBaking, QuietImagesBakeANewTintAtOnceAgain) {
    TintBaking baking;
    run(baking, {{10, 10, 10, 255}, {20, 20, 20, 255}});
    // Frames without a request for the image; after kQuietFrames of them its next new tint no
    // longer has to hold first.
    for (int i = 0; i < TintBaking::kQuietFrames; ++i) baking.endFrame();
    EXPECT_EQ(run(baking, {{30, 30, 30, 255}}), std::vector<bool>{true});
    EXPECT_EQ(run(baking, {{40, 40, 40, 255}}, "other#8x8"), std::vector<bool>{true}) << "images are apart";
}

TEST(TintBaking, BakedPixelsAreWhatTintingWhileDrawingGives) {
    auto surface = [](int w, int h) {
        return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    };
    auto art = surface(256, 4);
    for (int y = 0; y < 4; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(art->pixels) + y * art->pitch);
        // Alpha differs by row while red, green and blue depend on x alone. At x = 200, y = 1
        // alpha is 400 & 0xFF = 144, red 200, green 55 and blue 1400 & 0xFF = 120.
        for (Uint32 x = 0; x < 256; ++x) row[x] = ((x * (y + 1)) & 0xFF) << 24 | x << 16 | (255 - x) << 8 | (x * 7 & 0xFF);
    }
    const Rgba8 tints[] = {{204, 199, 194, 255}, {255, 255, 255, 128}, {17, 250, 3, 77}, {0, 0, 0, 255}};
    for (const Rgba8& t : tints) {
        SCOPED_TRACE(testing::Message() << int(t.r) << "," << int(t.g) << "," << int(t.b) << "," << int(t.a));
        auto drawn = surface(256, 4);
        // Without blending the blit writes the modulated source, alpha included, instead of mixing
        // it with the target.
        SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(art.get(), t.r, t.g, t.b);
        SDL_SetSurfaceAlphaMod(art.get(), t.a);
        ASSERT_EQ(SDL_BlitSurface(art.get(), nullptr, drawn.get(), nullptr), 0);
        auto baked = surface(256, 4);
        // The modulation is stored on the surface, so it must go back to 255 or the copy would be
        // tinted twice.
        SDL_SetSurfaceColorMod(art.get(), 255, 255, 255);
        SDL_SetSurfaceAlphaMod(art.get(), 255);
        ASSERT_EQ(SDL_BlitSurface(art.get(), nullptr, baked.get(), nullptr), 0);
        tintPixels(*baked, t);
        EXPECT_EQ(std::memcmp(drawn->pixels, baked->pixels, static_cast<std::size_t>(drawn->pitch) * 4), 0);
    }
}

} // namespace
} // namespace engine
