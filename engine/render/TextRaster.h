#pragma once

// Engine-internal: text drawn with stb_truetype into white, anti-aliased ARGB8888 surfaces.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/TextAlign.h"
#include "engine/render/TextLines.h"

struct SDL_Surface;
struct stbtt_fontinfo;

namespace engine {

/// Sizes of one font at one pixel size, in pixels. `pixelSize` is the em square, as a TrueType
/// point size at 72 dpi gives it, so a glyph comes out as large as other renderers draw it.
struct FontMetrics {
    float scale = 0.0f;  ///< pixels per font unit
    int ascent = 0;      ///< baseline below the top of a line
    int lineHeight = 0;  ///< ascent - descent + line gap
};

/// Draws the texts of one font; keeps the glyph images it has drawn, by pixel size, for the next.
class TextRaster {
public:
    /// `font` must outlive this (it is the process-wide TrueTypeFont).
    explicit TextRaster(const stbtt_fontinfo& font) : font_(&font) {}

    FontMetrics metrics(int pixelSize) const;
    /// The advance of a code point after another at this size, with their kerning.
    GlyphAdvance advance(int pixelSize);
    /// `text` broken by breakLines, each line aligned in the box textBoxWidth gives, one line
    /// height per line; alpha is the glyphs' coverage over white. A code point the font lacks
    /// draws as its missing glyph. Null when SDL cannot make the surface.
    SDL_Surface* render(std::u32string_view text, int pixelSize, int wrapWidth, TextAlign align);

private:
    struct Glyph {
        int left = 0; ///< image offset from the pen, x to the right
        int top = 0;  ///< and y down from the baseline
        int width = 0;
        int height = 0;
        std::vector<unsigned char> alpha;
    };
    struct Step {
        float kern = 0.0f;    ///< before the glyph, from the pair it ends
        float advance = 0.0f; ///< after it
    };
    int glyphIndex(char32_t c);
    Step step(char32_t previous, char32_t c, float scale);
    const Glyph& glyph(int index, int pixelSize, float scale);

    const stbtt_fontinfo* font_;
    std::unordered_map<char32_t, int> indices_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t glyphBytes_ = 0;
};

} // namespace engine
