/*
 * Checks which texture size is made for a drawn size, when textures are shared or dropped, and
 * what is shown for images that cannot be loaded. The cache gets an image's data by key from the
 * image sources and keeps a separate texture for each size it makes. The fixture's tests drive a
 * cache of their own, and the last test goes through full engine frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageSources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using testing_support::near;
using testing_support::pixelAt;

// Searching backwards from position 0 can match only at the start, so an "E " inside a message is
// not counted.
int errorLines(engine::Engine& e) {
    int n = 0;
    for (const std::string& line : e.log().lines()) n += line.rfind("E ", 0) == 0 ? 1 : 0;
    return n;
}

TEST(SvgSizeBucket, RoundsUpToAFewSizes) {
    EXPECT_EQ(engine::svgSizeBucket(1.0f), 16);
    EXPECT_EQ(engine::svgSizeBucket(64.0f), 64);
    EXPECT_EQ(engine::svgSizeBucket(65.0f), 96);
    EXPECT_EQ(engine::svgSizeBucket(100000.0f), 2048);
}

class TextureCacheTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine();
    engine::ImageSources sources{e->log(), [](const std::string& key) { return std::filesystem::path(key); }};
    // Declared last because it is given the sources and the engine's renderer and log. The sources
    // here take a key as a file path, unchanged.
    engine::TextureCache cache{e->graphics().sdlRenderer(), sources, e->log()};
};

TEST_F(TextureCacheTest, SvgIsRasterisedOncePerSizeBucketAtItsOwnProportions) {
    sources.add("wide", testing_support::solidSvg("#ff8800", 200, 100));
    // The 40 rounds up to the 48 bucket, and the 2:1 proportions make the height 24.
    const engine::TextureView small = cache.get("wide", {40, 20});
    EXPECT_EQ(small.size, glm::ivec2(48, 24));
    EXPECT_EQ(cache.get("wide", {44, 22}).texture, small.texture); // same bucket: the same texture
    EXPECT_EQ(cache.size(), 1u);
    // Drawn taller than its proportions: wide enough for the height.
    const engine::TextureView tall = cache.get("wide", {40, 150});
    // A height of 150 needs a width of 300, which rounds up to 384, with 192 as its height.
    EXPECT_EQ(tall.size, glm::ivec2(384, 192));
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCacheTest, ExactSizesFitTheDrawnPixelsAndAreDroppedWhenUnused) {
    engine::TextureCache exact{e->graphics().sdlRenderer(), sources, e->log(), true};
    sources.add("square", testing_support::solidSvg("#ff8800", 64, 64));
    // Stretched out of its proportions, the image still comes at the drawn size.
    EXPECT_EQ(exact.get("square", {90.4f, 43.6f}).size, glm::ivec2(90, 44));
    EXPECT_EQ(exact.get("square", {51.0f, 51.0f}).size, glm::ivec2(51, 51));
    EXPECT_EQ(exact.size(), 2u);
    for (int frame = 0; frame < 200; ++frame) {
        exact.get("square", {51.0f, 51.0f});
        exact.trim();
    }
    // After this loop the 90 by 44 texture has been idle for 400 trims and is gone, while the 51
    // by 51 one, idle for 200, remains. Further down, 400 idle trims drop that one too.
    for (int frame = 0; frame < 200; ++frame) exact.trim();
    EXPECT_EQ(exact.size(), 1u); // only the size still drawn is kept
    exact.get("square", {51.0f, 51.0f});
    for (int frame = 0; frame < 400; ++frame) exact.trim();
    EXPECT_EQ(exact.size(), 0u);
}

TEST_F(TextureCacheTest, ReplacingAnAddedImageDropsItsOldTexture) {
    sources.add("icon", testing_support::solidSvg("#ff0000", 32, 32));
    const engine::TextureView first = cache.get("icon", {32, 32});
    sources.add("icon", testing_support::solidSvg("#00ff00", 64, 32));
    const engine::TextureView second = cache.get("icon", {32, 32});
    EXPECT_EQ(second.size, glm::ivec2(64, 32));
    // Compares sizes rather than pointers, as a new texture can land at a freed one's address.
    EXPECT_NE(first.size, second.size);
}

TEST_F(TextureCacheTest, MissingAndBrokenImagesGiveThePlaceholderAndOneErrorEach) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "texture-cache";
    std::filesystem::create_directories(dir);
    const auto broken = (dir / "broken.png").string();
    std::ofstream(broken) << "not a png at all";
    const auto good = (dir / "good.svg").string();
    std::ofstream(good) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

    const int before = errorLines(*e);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.get((dir / "missing.svg").string(), {64, 64}).texture, cache.placeholder().texture);
        EXPECT_EQ(cache.get(broken, {64, 64}).texture, cache.placeholder().texture);
        EXPECT_EQ(cache.get(dir.string(), {64, 64}).texture, cache.placeholder().texture); // a folder
    }
    // Nine requests for three bad images add three errors, so a failure is remembered for each
    // key.
    EXPECT_EQ(errorLines(*e), before + 3);
    EXPECT_NE(cache.get(good, {8, 8}).texture, cache.placeholder().texture) << "a good file is drawn as it is";
    EXPECT_FALSE(cache.get("", {64, 64}));
}

TEST(TextureCacheDrawing, AMissingSpriteShowsThePlaceholderOnScreen) {
    auto e = testing_support::makeEngine();
    engine::Scene& scene = e->scenes().activeScene();
    scene.createObject("camera").addComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    auto& s = scene.createObject("ghost").addComponent<engine::SpriteRenderer>();
    s.setSprite("sprites/there-is-no-such-file.svg");
    s.size = {4, 4};
    e->frame();
    e->frame();
    // The checker: magenta and dark squares.
    bool magenta = false;
    // At 64 pixels per unit the sprite spans x 512 to 768, so the scan stays inside it and stops
    // at the first magenta square.
    for (int x = 520; x < 760 && !magenta; x += 8) magenta = near(pixelAt(*e, {x, 360}), {1, 0, 1});
    EXPECT_TRUE(magenta);
    EXPECT_EQ(e->graphics().imageSize("sprites/there-is-no-such-file.svg"), std::nullopt);
}

} // namespace
