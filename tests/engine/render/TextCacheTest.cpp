/*
 * Checks that labels become textures with ink in them, that a wrap width folds long text, that the
 * cache reuses entries and sheds old ones, and that unusable font files lead to one log line and
 * no texture. The cache borrows the engine's SDL renderer, so the engine has to outlive it.
 * Entries are dropped in endFrame, and until then get can push the cache above its limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <SDL.h>

#include "engine/render/TextCache.h"
#include "engine/render/TrueTypeFont.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

/// Pixels the white text lights up when copied 1:1 onto the engine's black frame.
int inkedPixels(engine::Engine& e, const engine::TextureView& view) {
    // The copy is read back from the renderer without being presented. White text on black has
    // equal channels, so green alone, bits 8 to 15 of ARGB8888, tells how bright a pixel is.
    SDL_Renderer* r = e.graphics().sdlRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect dst{0, 0, view.size.x, view.size.y};
    SDL_RenderCopy(r, view.texture, nullptr, &dst);
    std::vector<Uint32> pixels(static_cast<std::size_t>(view.size.x * view.size.y));
    SDL_RenderReadPixels(r, &dst, SDL_PIXELFORMAT_ARGB8888, pixels.data(), view.size.x * 4);
    int inked = 0;
    for (Uint32 p : pixels) inked += ((p >> 8) & 0xFF) > 128 ? 1 : 0;
    return inked;
}

class TextCacheTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine();
    // Must be declared after the engine, whose renderer and log it is given: members are built in
    // order and destroyed in reverse. The 3 is the number of entries left after endFrame.
    engine::TextCache texts{e->graphics().sdlRenderer(), testing_support::bundledFont(), e->log(), 3};
};

TEST_F(TextCacheTest, VietnameseAndTurkishLabelsRenderWithEveryGlyphInTheFont) {
    for (const std::string text : {"Khong load dc exit ads", "Rekalm gösterimi hatası", "Không tải được quảng cáo"}) {
        const engine::TextureView view = texts.get(text, 32, 0, engine::TextAlign::Left);
        ASSERT_TRUE(view) << text;
        EXPECT_GT(view.size.x, view.size.y * 4) << text; // one line
        EXPECT_GT(inkedPixels(*e, view), 200) << text;
    }
    // Ink alone proves little, since a font's missing glyph can leave ink too. stb_truetype
    // returns glyph index 0 for a code point the font does not have.
    const engine::TrueTypeFont& font = engine::trueTypeFont(testing_support::bundledFont());
    for (int cp : {0x00F6 /* ö */, 0x0131 /* dotless i */, 0x015F /* ş */, 0x1EA3 /* ả */, 0x01B0 /* ư */,
                   0x1EE3 /* ợ */}) {
        EXPECT_NE(stbtt_FindGlyphIndex(&font.info, cp), 0) << std::hex << cp;
    }
}

TEST_F(TextCacheTest, WrappingBreaksLinesToTheWidth) {
    const std::string text = "Rekalm gösterimi hatası, tekrar deneyin";
    const engine::TextureView line = texts.get(text, 24, 0, engine::TextAlign::Center);
    const engine::TextureView wrapped = texts.get(text, 24, 200, engine::TextAlign::Center);
    ASSERT_TRUE(line && wrapped);
    EXPECT_LE(wrapped.size.x, 200);
    EXPECT_GE(wrapped.size.y, line.size.y * 2);
}

TEST_F(TextCacheTest, KeepsRecentEntriesAndDropsTheLeastRecentlyUsed) {
    const auto a = texts.get("a", 20, 0, engine::TextAlign::Left);
    const auto b = texts.get("b", 20, 0, engine::TextAlign::Left);
    texts.get("c", 20, 0, engine::TextAlign::Left);
    // This use makes "b" the oldest entry, although "a" was made first.
    EXPECT_EQ(texts.get("a", 20, 0, engine::TextAlign::Left).id, a.id); // still cached, now recent
    texts.get("d", 20, 0, engine::TextAlign::Left);
    EXPECT_EQ(texts.size(), 4u) << "nothing is dropped while a frame may still draw it";
    texts.endFrame(); // drops "b"
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts.get("a", 20, 0, engine::TextAlign::Left).id, a.id);
    EXPECT_NE(texts.get("b", 20, 0, engine::TextAlign::Left).id, b.id);
    EXPECT_FALSE(texts.get("", 20, 0, engine::TextAlign::Left));
}

TEST(TextCacheFont, AFontThatCannotBeOpenedIsLoggedOnceAndDrawsNothing) {
    testing_support::TempFolder folder;
    std::ifstream in(testing_support::bundledFont(), std::ios::binary);
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(font.size(), 4096u);
    // The files break at different depths. A TrueType file starts with a 12-byte header followed
    // by 16-byte table records, so 20 bytes end halfway through the first record.
    const std::pair<const char*, std::string> files[] = {
        {"empty.ttf", ""},
        {"not-a-font.ttf", "this is not a font, only a line of text that is long enough to have a header"},
        {"cut-off.ttf", font.substr(0, 4096)}, // its table directory points past the end
        {"last-table-cut-short.ttf", font.substr(0, font.size() - 64)},
        {"directory-cut-short.ttf", font.substr(0, 20)}, // inside its first table record
    };
    std::vector<std::filesystem::path> paths{"no/such/font.ttf"};
    for (const auto& [name, bytes] : files) {
        paths.push_back(folder.path() / name);
        std::ofstream(paths.back(), std::ios::binary) << bytes;
    }
    for (const std::filesystem::path& path : paths) {
        // A new engine for each path keeps the count below to this one cache's messages.
        auto e = testing_support::makeEngine();
        engine::TextCache texts{e->graphics().sdlRenderer(), path, e->log()};
        EXPECT_FALSE(texts.get("hello", 20, 0, engine::TextAlign::Left)) << path;
        // A different text, so the answer cannot come from an entry for the first one; the failure
        // must still not be logged again.
        EXPECT_FALSE(texts.get("again", 20, 0, engine::TextAlign::Left)) << path;
        const auto& lines = e->log().lines();
        const std::string opening = "font " + path.string() + " cannot be opened: ";
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(opening) != std::string::npos; }),
                  1)
            << path;
    }
}

} // namespace
