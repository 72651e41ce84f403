#pragma once

// Engine-internal: where the lines of a text break and where each sits in its box, measured with
// any glyph-advance function (no font, no renderer).

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/TextAlign.h"

namespace engine {

/// One line of a laid-out text: the code points [begin, end) of it, and its width in pixels
/// (the sum of their advances; spaces where the line was wrapped are in neither line).
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
    bool operator==(const TextLine&) const = default;
};

/// How far the pen moves for `glyph` drawn after `previous` on the same line (0 at the start of
/// a line): its advance plus the kerning of the pair, in pixels.
using GlyphAdvance = std::function<float(char32_t previous, char32_t glyph)>;

/// Breaks `text` into lines: at every '\n' (a '\n' that ends the text starts no empty line),
/// and, when `wrapWidth` > 0, at the last space before a line would grow wider than that; a word
/// wider than `wrapWidth` on its own is broken after its last glyph that fits (at least one
/// glyph per line). Spaces at a wrap belong to neither line. Always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, const GlyphAdvance& advance, float wrapWidth);

/// Width of the box the lines are aligned in, in whole pixels: the wrap width when the text is
/// wrapped to one (more than one line, or an alignment other than left), else the widest line
/// rounded to the nearest pixel (a glyph's ink ends inside its advance); at least the wrap width
/// and the widest line where it is the wrap width; never 0.
int textBoxWidth(const std::vector<TextLine>& lines, int wrapWidth, TextAlign align);

/// Where a line of `lineWidth` starts in a box of `boxWidth`, from the box's left edge.
float alignOffset(float lineWidth, float boxWidth, TextAlign align);

} // namespace engine
