/*
 * Checks the decoding of UTF-8 bytes into code points against a table of valid and malformed
 * input. Each bad byte yields one replacement character, and decoding resumes at the next byte.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace {

constexpr char32_t R = engine::kReplacementCharacter;

TEST(Utf8, DecodesWellFormedTextAndReplacesEveryBadByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Some literals are split, as in "\x80" "b", because a hex escape swallows all hex digits
    // after it and would take the letter as well.
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"two bytes", "g\xc3\xb6z", U"g\u00f6z"},
        {"two bytes, every bit of the lead", "\xd0\x96\xdf\xbf", U"\u0416\u07ff"},
        {"three bytes", "\xe1\xba\xa3\xef\xbf\xbc", U"\u1ea3\ufffc"},
        {"four bytes", "\xf0\x9f\x94\xa5!", U"\U0001F525!"},
        {"a stray continuation byte", "a\x80" "b", {U'a', R, U'b'}},
        {"a byte never in UTF-8", "\xff\xfe", {R, R}},
        {"cut off at the end", "a\xe2\x82", {U'a', R, R}},
        {"a bad third byte", "\xe2\x82" "A", {R, R, U'A'}},
        {"a lead byte before ascii", "\xc3" "a", {R, U'a'}},
        {"overlong", "\xc0\xaf\xe0\x80\xaf", {R, R, R, R, R}},
        {"surrogate", "\xed\xa0\x80", {R, R, R}},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {R, R, R, R}},
        {"the highest code point", "\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::decodeUtf8(c.bytes), c.expected) << c.name;
    EXPECT_TRUE(engine::decodeUtf8("").empty());
    // A caller that advances by this length has to stop at the end of the text itself.
    EXPECT_EQ(engine::utf8SequenceLength(""), 0u);
}

} // namespace
