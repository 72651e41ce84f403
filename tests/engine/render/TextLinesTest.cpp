/*
 * Checks line breaking, alignment and box widths on plain numbers, without loading a font. A
 * simple advance function takes the font's place, which makes the expected line widths easy sums.
 * The box width is worked out from a list of lines like the one that breaking returns.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLines.h"

namespace {

using engine::TextAlign;
using engine::TextLine;

/// Every glyph 10 px wide; "AV" kerned by -3.
float tenEach(char32_t previous, char32_t glyph) { return previous == U'A' && glyph == U'V' ? 7.0f : 10.0f; }

TEST(TextLines, BreaksAtLineFeedsAndSpacesToTheWrapWidth) {
    struct Case {
        const char* name;
        std::u32string text;
        float wrap;
        std::vector<TextLine> expected;
    };
    // An expected line is its first index, the index past its end, and its width; a wrap of 0 sets
    // no limit. In "abc def" at 69 the full 70 is too wide, so the first line ends before the
    // space at 3 and the next starts at 4. In "AAV" at 20 the V no longer fits; on its own line it
    // has no A before it and counts 10, not 7.
    const Case cases[] = {
        {"empty text is one empty line", U"", 0, {{0, 0, 0}}},
        {"no wrap width: one line", U"abc def", 0, {{0, 7, 70}}},
        {"exactly the width still fits", U"abc def", 70, {{0, 7, 70}}},
        {"the space at the wrap is in neither line", U"abc def", 69, {{0, 3, 30}, {4, 7, 30}}},
        {"at the last space that fits", U"ab cd ef gh", 50, {{0, 5, 50}, {6, 11, 50}}},
        {"a run of spaces at the wrap", U"ab   cd", 40, {{0, 2, 20}, {5, 7, 20}}},
        {"a word wider than the line", U"abcdefghij", 35, {{0, 3, 30}, {3, 6, 30}, {6, 9, 30}, {9, 10, 10}}},
        {"a long word between short ones", U"a verylong b", 40, {{0, 1, 10}, {2, 6, 40}, {6, 10, 40}, {11, 12, 10}}},
        {"narrower than one glyph: one per line", U"ab", 5, {{0, 1, 10}, {1, 2, 10}}},
        {"line feeds", U"ab\ncd", 0, {{0, 2, 20}, {3, 5, 20}}},
        {"a last line feed starts no line", U"ab\n", 0, {{0, 2, 20}}},
        {"empty lines between line feeds", U"\n\nx", 0, {{0, 0, 0}, {1, 1, 0}, {2, 3, 10}}},
        {"each line wraps on its own", U"ab cd\nef", 30, {{0, 2, 20}, {3, 5, 20}, {6, 8, 20}}},
        {"spaces that end the text count", U"ab ", 0, {{0, 3, 30}}},
        {"unless they hang out of the wrap width", U"ab  ", 30, {{0, 2, 20}}},
        {"kerning counts", U"AVA", 0, {{0, 3, 27}}},
        {"no kerning at the start of a line", U"AAV", 20, {{0, 2, 20}, {2, 3, 10}}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::breakLines(c.text, tenEach, c.wrap), c.expected) << c.name;
}

TEST(TextLines, AlignsLinesInABoxAsWideAsTheWrapWhenWrapped) {
    // Of the 70 left over, Center puts half before the line and Right puts all of it there.
    EXPECT_FLOAT_EQ(engine::alignOffset(30, 100, TextAlign::Left), 0.0f);
    EXPECT_FLOAT_EQ(engine::alignOffset(30, 100, TextAlign::Center), 35.0f);
    EXPECT_FLOAT_EQ(engine::alignOffset(30, 100, TextAlign::Right), 70.0f);

    const std::vector<TextLine> one{{0, 3, 30.2f}};
    const std::vector<TextLine> two{{0, 3, 30.2f}, {4, 6, 45.5f}};
    const std::vector<TextLine> none{{0, 0, 0}};
    struct Case {
        const char* name;
        const std::vector<TextLine>& lines;
        int wrap;
        TextAlign align;
        int expected;
    };
    // A wrapped box takes the full wrap width, but a single left-aligned line shrinks it to its
    // own. A line wider than the wrap widens it: 45.5 rounds to 46, above 40. Even empty text gets
    // a width of 1.
    const Case cases[] = {
        {"unwrapped: the widest line, rounded", two, 0, TextAlign::Center, 46},
        {"one left-aligned line", one, 100, TextAlign::Left, 30},
        {"one centred line", one, 100, TextAlign::Center, 100},
        {"one right-aligned line", one, 100, TextAlign::Right, 100},
        {"two lines", two, 100, TextAlign::Left, 100},
        {"a line wider than the wrap", two, 40, TextAlign::Center, 46},
        {"nothing to draw", none, 0, TextAlign::Left, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::textBoxWidth(c.lines, c.wrap, c.align), c.expected) << c.name;
}

} // namespace
