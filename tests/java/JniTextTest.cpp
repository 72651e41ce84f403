#include <gtest/gtest.h>

#include "platform/jni/JniText.h"

namespace platform::jni {
namespace {

TEST(JniText, TextsCrossAsUtf16AndBackUnchanged) {
    for (const std::string text : {"", "start_app", "Fjörd Ñight", "火と氷", "🔥 and ❄", "a\0b"}) {
        EXPECT_EQ(utf8FromUtf16(utf16FromUtf8(text)), text) << text;
    }
    EXPECT_EQ(utf16FromUtf8("🔥"), (std::u16string{0xD83D, 0xDD25}));
    EXPECT_EQ(utf16FromUtf8("é"), u"\u00E9");
}

TEST(JniText, WhatIsNotWellFormedBecomesTheReplacementCharacter) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},        // never a lead byte
        {"\xC3", u"\uFFFD"},               // cut short
        {"\xC3(", u"\uFFFD("},             // a lead without its follower
        {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(utf8FromUtf16(std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD");      // high surrogate alone
    EXPECT_EQ(utf8FromUtf16(std::u16string{0xDD25, u'b'}), "\xEF\xBF\xBD" "b");   // low surrogate alone
}

} // namespace
} // namespace platform::jni
