/*
 * Lays out text with one font and draws it into an SDL surface. Measuring and drawing both go
 * through step(), so the pen covers the same widths that breakLines used to place the breaks.
 * Glyph indices and glyph images are cached between calls, the images up to a byte limit. The
 * finished surface belongs to the caller.
 */
#include "engine/render/TextRaster.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <stb_truetype.h>

namespace engine {

namespace {
/// Glyph images kept before all are dropped (a few sizes of Latin text need far less).
constexpr std::size_t kMaxGlyphBytes = 1u << 20;
constexpr Uint32 kClearWhite = 0x00FFFFFF; // scaled copies blend towards white, not black, at edges
} // namespace

FontMetrics TextRaster::metrics(int pixelSize) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(font_, &ascent, &descent, &lineGap);
    FontMetrics m;
    m.scale = stbtt_ScaleForMappingEmToPixels(font_, static_cast<float>(pixelSize));
    m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * m.scale));
    // The descent is negative in font units, so subtracting it adds height. With ascent 1900,
    // descent -500, no gap and a scale of 1/64, the ascent is 29.7, rounded to 30, and the line
    // height 37.5, rounded to 38.
    m.lineHeight = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + lineGap) * m.scale));
    return m;
}

int TextRaster::glyphIndex(char32_t c) {
    // A code point the font lacks is remembered as 0 too, so it is searched for only once.
    auto [it, added] = indices_.try_emplace(c, 0);
    if (added) it->second = stbtt_FindGlyphIndex(font_, static_cast<int>(c)); // 0: the missing glyph
    return it->second;
}

TextRaster::Step TextRaster::step(char32_t previous, char32_t c, float scale) {
    const int g = glyphIndex(c);
    int advanceWidth = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(font_, g, &advanceWidth, &leftBearing);
    // A previous of 0 marks the start of a line, where there is no pair to kern.
    const int kern = previous == 0 ? 0 : stbtt_GetGlyphKernAdvance(font_, glyphIndex(previous), g);
    return {static_cast<float>(kern) * scale, static_cast<float>(advanceWidth) * scale};
}

GlyphAdvance TextRaster::advance(int pixelSize) {
    const float scale = metrics(pixelSize).scale;
    // The returned function holds a pointer to this object and fills its index cache, so it must
    // not outlive the object.
    return [this, scale](char32_t previous, char32_t c) {
        const Step s = step(previous, c, scale);
        return s.kern + s.advance;
    };
}

const TextRaster::Glyph& TextRaster::glyph(int index, int pixelSize, float scale) {
    // The pixel size fills the high 32 bits and the glyph index the low ones. The scale is not
    // part of the key, so it has to be the one metrics() gives for that pixel size.
    const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | static_cast<std::uint32_t>(index);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Dropping everything here ends the life of references returned earlier, so a caller must
    // finish with one glyph before asking for the next. The check precedes the addition, so the
    // total can pass the limit by one glyph.
    if (glyphBytes_ > kMaxGlyphBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    Glyph g;
    int x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(font_, index, scale, scale, &g.left, &g.top, &x1, &y1);
    g.width = std::max(x1 - g.left, 0);
    g.height = std::max(y1 - g.top, 0);
    g.alpha.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
    // A glyph without ink, such as a space, has an empty image but is cached all the same; its
    // struct size still counts towards the limit.
    if (!g.alpha.empty()) stbtt_MakeGlyphBitmap(font_, g.alpha.data(), g.width, g.height, g.width, scale, scale, index);
    glyphBytes_ += g.alpha.size() + sizeof(Glyph);
    return glyphs_.emplace(key, std::move(g)).first->second;
}

SDL_Surface* TextRaster::render(std::u32string_view text, int pixelSize, int wrapWidth, TextAlign align) {
    const FontMetrics m = metrics(pixelSize);
    const std::vector<TextLine> lines = breakLines(text, advance(pixelSize), static_cast<float>(wrapWidth));
    const int width = textBoxWidth(lines, wrapWidth, align);
    const int height = std::max(m.lineHeight, 1) * static_cast<int>(lines.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, kClearWhite);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        const int baseline = static_cast<int>(l) * m.lineHeight + m.ascent;
        float pen = alignOffset(line.width, static_cast<float>(width), align);
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // The pen moves by the kerning before the glyph is placed, and by its advance after.
            const Step s = step(previous, text[i], m.scale);
            previous = text[i];
            pen += s.kern;
            const Glyph& g = glyph(glyphIndex(text[i]), pixelSize, m.scale);
            // The pen stays fractional and only the drawing position is rounded, so rounding
            // errors do not add up along a line.
            const int x0 = static_cast<int>(std::lround(pen)) + g.left;
            const int y0 = baseline + g.top;
            pen += s.advance;
            // Both loops start and stop at the surface's edges: a glyph at x0 = -2 begins with its
            // column 2, so ink that reaches outside the box is cut off and not written out of
            // bounds.
            for (int y = std::max(0, -y0); y < g.height && y0 + y < height; ++y) {
                auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y0 + y) * surface->pitch);
                const unsigned char* src = &g.alpha[static_cast<std::size_t>(y * g.width)];
                for (int x = std::max(0, -x0); x < g.width && x0 + x < width; ++x) {
                    if (src[x] == 0) continue;
                    // Overlapping glyphs (a kerned pair) cover the union of their coverage.
                    const Uint32 below = row[x0 + x] >> 24;
                    // Two coverages of 128 give 128 + 128 - 64 = 192, and a full 255 stays 255, so
                    // the sum cannot spill out of the alpha byte.
                    const Uint32 alpha = below + src[x] - below * src[x] / 255;
                    row[x0 + x] = alpha << 24 | 0x00FFFFFF;
                }
            }
        }
    }
    return surface;
}

} // namespace engine
