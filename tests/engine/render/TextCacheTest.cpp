#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/TextCache.h"
#include "engine/render/TrueTypeFont.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

/// Pixels the white text lights up when copied 1:1 onto the engine's black frame.
int inkedPixels(engine::Engine& e, const engine::TextureView& view) {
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
    engine::TextCache texts{e->graphics().sdlRenderer(), testing_support::bundledFont(), e->log(), 3};
};

TEST_F(TextCacheTest, VietnameseAndTurkishLabelsRenderWithEveryGlyphInTheFont) {
    for (const std::string text : {"Khong load dc exit ads", "Rekalm gösterimi hatası", "Không tải được quảng cáo"}) {
        const engine::TextureView view = texts.get(text, 32, 0, engine::TextAlign::Left);
        ASSERT_TRUE(view) << text;
        EXPECT_GT(view.size.x, view.size.y * 4) << text; // one line
        EXPECT_GT(inkedPixels(*e, view), 200) << text;
    }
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
    EXPECT_EQ(texts.get("a", 20, 0, engine::TextAlign::Left).id, a.id); // still cached, now recent
    texts.get("d", 20, 0, engine::TextAlign::Left);
    EXPECT_EQ(texts.size(), 4u) << "nothing is dropped while a frame may still draw it";
    texts.endFrame(); // drops "b"
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts.get("a", 20, 0, engine::TextAlign::Left).id, a.id);
    EXPECT_NE(texts.get("b", 20, 0, engine::TextAlign::Left).id, b.id);
    EXPECT_FALSE(texts.get("", 20, 0, engine::TextAlign::Left));
}

TEST(TextCacheFont, AMissingFontIsLoggedAndDrawsNothing) {
    auto e = testing_support::makeEngine();
    engine::TextCache texts{e->graphics().sdlRenderer(), "no/such/font.ttf", e->log()};
    EXPECT_FALSE(texts.get("hello", 20, 0, engine::TextAlign::Left));
    EXPECT_FALSE(texts.get("again", 20, 0, engine::TextAlign::Left));
    int errors = 0;
    for (const std::string& line : e->log().lines()) errors += line.find("font") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

} // namespace
