#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Utf8.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TrueTypeFont.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::TextAlign;

struct Surface {
    SDL_Surface* s;
    ~Surface() { SDL_FreeSurface(s); }
    Uint32 pixel(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    }
    int alpha(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }
};

/// The box of the pixels more than half covered; left > right when there are none.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
Ink inkOf(const Surface& surface) {
    Ink ink;
    for (int y = 0; y < surface.s->h; ++y) {
        for (int x = 0; x < surface.s->w; ++x) {
            if (surface.alpha(x, y) <= 128) continue;
            ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y)};
        }
    }
    return ink;
}

class TextRasterTest : public ::testing::Test {
protected:
    const engine::TrueTypeFont& font = engine::trueTypeFont(testing_support::bundledFont());
    engine::TextRaster raster{font.info};

    Surface render(const char* text, int pixels, int wrap = 0, TextAlign align = TextAlign::Left) {
        SDL_Surface* s = raster.render(engine::decodeUtf8(text), pixels, wrap, align);
        EXPECT_NE(s, nullptr) << text;
        EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
        return {s};
    }
};

// A glyph as large as a TrueType point size at 72 dpi makes it: the em square is the pixel size,
// and a line is ascent - descent + line gap, rounded up (Comfortaa: 881, -234, 0 of 1000 units).
TEST_F(TextRasterTest, TheEmSquareIsThePixelSize) {
    ASSERT_TRUE(font) << font.error;
    for (const auto& [pixels, ascent, line] : {std::tuple{26, 23, 29}, {64, 57, 72}}) {
        const engine::FontMetrics m = raster.metrics(pixels);
        EXPECT_EQ(m.ascent, ascent) << pixels;
        EXPECT_EQ(m.lineHeight, line) << pixels;
    }
    // The capital H stands 0.781 em tall on the baseline.
    const Ink h = inkOf(render("H", 64));
    EXPECT_NEAR(h.bottom - h.top + 1, 50, 1);
    EXPECT_NEAR(h.bottom + 1, 57, 1);
}

TEST_F(TextRasterTest, TheSurfaceIsAsLargeAsItsLayout) {
    struct Case {
        const char* text;
        int pixels;
        int wrap;
        TextAlign align;
    };
    const Case cases[] = {
        {"Take a breath.", 26, 0, TextAlign::Left},
        {"Win the first 19 easy levels to open the normal levels.", 26, 460, TextAlign::Center},
        {"Không tải được quảng cáo", 32, 200, TextAlign::Right},
        {"one\ntwo lines\n", 20, 0, TextAlign::Left},
    };
    for (const Case& c : cases) {
        const auto lines = engine::breakLines(engine::decodeUtf8(c.text), raster.advance(c.pixels), static_cast<float>(c.wrap));
        const Surface s = render(c.text, c.pixels, c.wrap, c.align);
        EXPECT_EQ(s.s->w, engine::textBoxWidth(lines, c.wrap, c.align)) << c.text;
        EXPECT_EQ(s.s->h, raster.metrics(c.pixels).lineHeight * static_cast<int>(lines.size())) << c.text;
        const Ink ink = inkOf(s);
        EXPECT_GT(ink.bottom, s.s->h - raster.metrics(c.pixels).lineHeight) << c.text << ": the last line is drawn";
        // White everywhere, so that a scaled copy fades its edges to white; only alpha is ink.
        int notWhite = 0;
        for (int y = 0; y < s.s->h; ++y)
            for (int x = 0; x < s.s->w; ++x) notWhite += (s.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_EQ(notWhite, 0) << c.text;
    }
    EXPECT_EQ(render("two\nlines", 26).s->h, 2 * 29);
}

TEST_F(TextRasterTest, LinesSitWhereTheirAlignmentPutsThem) {
    const Ink alone = inkOf(render("a", 26));
    const float width = raster.advance(26)(0, U'a');
    for (const auto& [align, offset] : {std::pair{TextAlign::Left, 0.0f}, {TextAlign::Center, (200 - width) / 2},
                                        {TextAlign::Right, 200 - width}}) {
        const Surface s = render("a", 26, 200, align);
        EXPECT_NEAR(inkOf(s).left, alone.left + offset, 1.0) << static_cast<int>(align);
    }
    // Every wrapped line is aligned on its own: right-aligned lines all end at the right edge.
    const Surface wrapped = render("ab cdefgh ijk", 26, 110, TextAlign::Right);
    ASSERT_EQ(wrapped.s->h, 3 * 29);
    for (int line = 0; line < 3; ++line) {
        int right = -1;
        for (int y = line * 29; y < (line + 1) * 29; ++y)
            for (int x = 0; x < wrapped.s->w; ++x)
                if (wrapped.alpha(x, y) > 128) right = std::max(right, x);
        EXPECT_NEAR(right, wrapped.s->w - 2, 2) << line;
    }
}

TEST_F(TextRasterTest, KernedPairsMoveCloserAsTheLayoutSays) {
    const auto advance = raster.advance(26);
    const float kern = advance(U'A', U'V') - advance(0, U'V');
    ASSERT_LT(kern, -1.0f) << "Comfortaa kerns A and V";
    const Surface pair = render("AVH", 26);
    const float hAt = advance(0, U'A') + advance(U'A', U'V') + advance(U'V', U'H') - advance(0, U'H');
    EXPECT_EQ(pair.s->w, static_cast<int>(std::lround(hAt + advance(0, U'H'))));
    // The glyph after the pair is drawn where the kerned layout puts it.
    EXPECT_NEAR(inkOf(pair).right, inkOf(render("H", 26)).right + hAt, 1.0);
    // Where one glyph reaches over the one before it (the hook of a j under a q), the two cover
    // what either covers alone, or more.
    const Surface q = render("q", 26);
    const Surface qj = render("qj", 26);
    int lost = 0;
    for (int y = 0; y < q.s->h; ++y)
        for (int x = 0; x < q.s->w; ++x) lost += qj.alpha(x, y) < q.alpha(x, y) ? 1 : 0;
    EXPECT_EQ(lost, 0);
}

TEST_F(TextRasterTest, GlyphsAreDrawnAtEachSizeAndMissingOnesAsTheMissingGlyph) {
    const Ink small = inkOf(render("H", 20));
    const Ink large = inkOf(render("H", 40));
    EXPECT_NEAR(large.bottom - large.top, 2 * (small.bottom - small.top), 2);
    // U+2713 and U+FFFD are not in the font: drawn as its missing glyph, as wide as it.
    const Surface missing = render("\xe2\x9c\x93\xff", 26);
    EXPECT_GT(inkOf(missing).right, inkOf(missing).left);
    EXPECT_EQ(missing.s->w, static_cast<int>(std::lround(2 * raster.advance(26)(0, 0x2713))));
}

} // namespace
