/*
 * Checks when VariantSettling tells its caller to make or use a texture for one variant of an
 * image, and that tintPixels matches SDL's modulated blit byte for byte. Variants are plain 64-bit
 * numbers here, and the test keeps the list of those made, passing makeNow() a flag for whether
 * the texture exists. Requests are grouped into frames by endFrame(), so a variant holds by being
 * asked for in frame after frame. Tests that call run() more than once on the same object rely on
 * what earlier calls left behind.
 */
#include "engine/render/VariantSettling.h"

#include "engine/render/Tint.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// Which of `frames` requests (one a frame, of `image` as the variant given for that frame) were
/// told to use a texture of their own, the texture being made the first time it is asked for.
std::vector<bool> run(VariantSettling& settling, const std::vector<std::uint64_t>& frames, const std::string& image = "art") {
    std::vector<bool> out;
    std::vector<std::uint64_t> made;
    for (const std::uint64_t variant : frames) {
        const bool exists = std::find(made.begin(), made.end(), variant) != made.end();
        const bool use = settling.makeNow(image, variant, exists);
        // Only a granted request adds to the list. A refused variant is asked for again with
        // exists still false, which is how it gets the chance to settle.
        if (use && !exists) made.push_back(variant);
        out.push_back(use);
        settling.endFrame();
    }
    return out;
}

TEST(VariantSettling, AVariantSetOnceIsMadeAtOnceAndAnAnimationOnlyOnceItHolds) {
    VariantSettling settling;
    // The variant is granted in the first frame, and the image now has a history, so the pulse
    // that follows is not treated as a first request.
    EXPECT_EQ(run(settling, {7, 7, 7}), (std::vector<bool>{true, true, true}));

    // A pulse right after: every step is drawn from what exists; its last value is made once it holds.
    std::vector<std::uint64_t> pulse;
    for (std::uint64_t v = 100; v < 113; ++v) pulse.push_back(v);
    // 112 already ended the loop above, so it is asked for kSteadyFrames + 2 times in a row, first
    // at index 12.
    for (int i = 0; i < VariantSettling::kSteadyFrames + 1; ++i) pulse.push_back(112);
    const std::vector<bool> used = run(settling, pulse);
    const std::size_t steps = 13;
    for (std::size_t i = 0; i < pulse.size(); ++i) {
        // With 13 steps the first true answer is due at index 12 + kSteadyFrames; every earlier
        // frame must be refused, the first step of the pulse included.
        const bool expected = i >= steps - 1 + static_cast<std::size_t>(VariantSettling::kSteadyFrames);
        EXPECT_EQ(used[i], expected) << "frame " << i;
    }
}

TEST(VariantSettling, TwoSteadyVariantsOfOneImageAreBothMade) {
    VariantSettling settling;
    std::vector<bool> firstUsed;
    std::vector<bool> secondUsed;
    bool firstMade = false;
    bool secondMade = false;
    // Both variants are asked for in each frame, so neither may reset the other's hold. Twice
    // kSteadyFrames leaves the second ample time to settle.
    for (int frame = 0; frame < 2 * VariantSettling::kSteadyFrames; ++frame) {
        firstUsed.push_back(settling.makeNow("art", 1, firstMade));
        firstMade = firstMade || firstUsed.back();
        secondUsed.push_back(settling.makeNow("art", 2, secondMade));
        secondMade = secondMade || secondUsed.back();
        settling.endFrame();
    }
    EXPECT_TRUE(firstUsed.front()) << "the first variant asked for is made at once";
    EXPECT_FALSE(secondUsed.front());
    EXPECT_TRUE(secondUsed.back()) << "the second once it has held";
}

TEST(VariantSettling, QuietImagesGetANewVariantAtOnceAgain) {
    VariantSettling settling;
    run(settling, {10, 20});
    // No requests are made in these frames, which is what makes the image quiet.
    for (int i = 0; i < VariantSettling::kQuietFrames; ++i) settling.endFrame();
    EXPECT_EQ(run(settling, {30}), std::vector<bool>{true});
    // "art" was asked for only a frame earlier, yet "other" gets its first variant at once.
    EXPECT_EQ(run(settling, {40}, "other"), std::vector<bool>{true}) << "images are apart";
}

TEST(Tint, BakedPixelsAreWhatTintingWhileDrawingGives) {
    auto surface = [](int w, int h) {
        return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    };
    auto art = surface(256, 4);
    for (int y = 0; y < 4; ++y) {
        // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(art->pixels) + y * art->pitch);
        for (Uint32 x = 0; x < 256; ++x) row[x] = ((x * (y + 1)) & 0xFF) << 24 | x << 16 | (255 - x) << 8 | (x * 7 & 0xFF);
    }
    const Rgba8 tints[] = {{204, 199, 194, 255}, {255, 255, 255, 128}, {17, 250, 3, 77}, {0, 0, 0, 255}};
    for (const Rgba8& t : tints) {
        SCOPED_TRACE(testing::Message() << int(t.r) << "," << int(t.g) << "," << int(t.b) << "," << int(t.a));
        auto drawn = surface(256, 4);
        // Set once per tint, before both blits, so that each replaces the target's pixels instead
        // of blending with them.
        SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(art.get(), t.r, t.g, t.b);
        SDL_SetSurfaceAlphaMod(art.get(), t.a);
        ASSERT_EQ(SDL_BlitSurface(art.get(), nullptr, drawn.get(), nullptr), 0);
        auto baked = surface(256, 4);
        // Full modulation makes the second blit a plain copy, leaving tintPixels as the only
        // source of the tint.
        SDL_SetSurfaceColorMod(art.get(), 255, 255, 255);
        SDL_SetSurfaceAlphaMod(art.get(), 255);
        ASSERT_EQ(SDL_BlitSurface(art.get(), nullptr, baked.get(), nullptr), 0);
        tintPixels(*baked, t);
        // The pitch times the 4 rows spans the whole surface, and equality is exact: a rounding
        // difference of 1 in one channel fails.
        EXPECT_EQ(std::memcmp(drawn->pixels, baked->pixels, static_cast<std::size_t>(drawn->pitch) * 4), 0);
    }
}

} // namespace
} // namespace engine
