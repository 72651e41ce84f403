/*
 * Breaks text into lines and places them in a box, using only a function that measures glyphs.
 * breakLines cuts the text at newlines and hands each paragraph to wrapParagraph, which appends
 * one or more lines. Those lines then give textBoxWidth its box, and alignOffset places each line
 * inside it.
 */
#include "engine/render/TextLines.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Appends the lines of one paragraph (no '\n' in [begin, end)).
void wrapParagraph(std::u32string_view text, std::size_t begin, std::size_t end, const GlyphAdvance& advance,
                   float wrapWidth, std::vector<TextLine>& lines) {
    // Each pass of the loop emits one line. With glyphs 10 wide and a wrap width of 50, "aa bb cc"
    // overflows at the first 'c', so the line ends at the space before it, as [0, 5) with width
    // 50, and the next starts at 6.
    std::size_t start = begin;
    while (true) {
        float width = 0.0f;
        char32_t previous = 0;
        // The latest place to wrap: the first space of a run, with the width before it.
        std::size_t breakAt = start;
        float widthAtBreak = 0.0f;
        std::size_t i = start;
        for (; i < end; ++i) {
            const char32_t c = text[i];
            const float w = advance(previous, c);
            if (c == U' ') {
                // Spaces that open a line are no place to wrap, so breakAt stays equal to start
                // until a word has been passed.
                if (previous != U' ' && i > start) {
                    breakAt = i;
                    widthAtBreak = width;
                }
            } else if (wrapWidth > 0.0f && i > start && width + w > wrapWidth) {
                // Only a non-space glyph can overflow, and never the first of a line, so each pass
                // consumes at least one glyph and the loop ends.
                break;
            }
            width += w;
            previous = c;
        }
        if (i == end) {
            // Spaces that end a paragraph count, unless they would hang out of the wrap width.
            const bool hangs = wrapWidth > 0.0f && width > wrapWidth && breakAt > start && text[end - 1] == U' ' &&
                               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(breakAt),
                                           text.begin() + static_cast<std::ptrdiff_t>(end),
                                           [](char32_t s) { return s == U' '; });
            // At 10 per glyph, "aa" plus two spaces keeps all four at wrap width 40, but is cut to
            // "aa" at 30.
            lines.push_back(hangs ? TextLine{start, breakAt, widthAtBreak} : TextLine{start, end, width});
            return;
        }
        if (breakAt > start) {
            lines.push_back({start, breakAt, widthAtBreak});
            start = breakAt;
            while (start < end && text[start] == U' ') ++start;
        } else {
            lines.push_back({start, i, width}); // a word wider than the line
            start = i;
        }
    }
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, const GlyphAdvance& advance, float wrapWidth) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    // The body runs once even for empty text, which gives one empty line. "a\n" gives one line,
    // "a\n\nb" three.
    do {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        wrapParagraph(text, begin, end, advance, wrapWidth, lines);
        begin = end + 1;
    } while (begin < text.size());
    return lines;
}

int textBoxWidth(const std::vector<TextLine>& lines, int wrapWidth, TextAlign align) {
    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    int width = static_cast<int>(std::lround(widest));
    // A single left-aligned line of 41.4 in a wrap width of 100 gets a box of 41; centred, it gets
    // 100.
    if (wrapWidth > 0 && (lines.size() > 1 || align != TextAlign::Left)) width = std::max(width, wrapWidth);
    return std::max(width, 1);
}

float alignOffset(float lineWidth, float boxWidth, TextAlign align) {
    switch (align) {
    // The offset can be slightly negative, as the box is rounded: a 41.4 line centred in 41 starts
    // at -0.2.
    case TextAlign::Center: return (boxWidth - lineWidth) * 0.5f;
    case TextAlign::Right: return boxWidth - lineWidth;
    case TextAlign::Left: break;
    }
    return 0.0f;
}

} // namespace engine
