/*
 * Checks that preference keys and whole preference files survive being written and read back, and
 * that damaged or foreign text is refused. The round-trip tests feed the encoder's output straight
 * to the decoder. The refusal tests build text by hand, and signedFile gives it a matching
 * checksum so that the decoder gets as far as its header and line checks.
 */
#include "engine/prefs/PrefsFormat.h"

#include <climits>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

namespace engine {
namespace {

/// A file body signed with a correct checksum, to reach the checks behind the checksum.
std::string signedFile(const std::string& body) {
    // The checksum covers the body alone, not the line that carries it. The inner call with Z_NULL
    // yields zlib's starting value.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()),
                            static_cast<uInt>(body.size()));
    char line[32];
    std::snprintf(line, sizeof line, "crc32 %08lx\n", crc);
    return body + line;
}

TEST(PrefsKeyEscape, AnyKeyRoundTripsAndNeverBreaksALine) {
    // "%41" has to come back as three characters and not as "A", so the percent sign itself must
    // be escaped. The key with a NUL passes its length of 10 because a plain literal would end at
    // the NUL.
    const std::string keys[] = {
        "saveScence", "with space", "new\nline", "cr\rlf", "a=b", "100%", "%41", "", "tab\there",
        "\x01\x7f", std::string("nul\0inside", 10), "ключ 🔥", "trailing ",
    };
    for (const std::string& key : keys) {
        const std::string escaped = escapePrefsKey(key);
        EXPECT_EQ(escaped.find_first_of(" =\n\r\t"), std::string::npos) << escaped;
        const auto back = unescapePrefsKey(escaped);
        ASSERT_TRUE(back.has_value()) << escaped;
        EXPECT_EQ(*back, key);
    }
}

TEST(PrefsKeyEscape, RejectsTextItCouldNotHaveWritten) {
    // The first four are cut-off or non-hex escapes; the last three hold raw characters that
    // should have been escaped.
    for (const char* text : {"%", "%4", "%zz", "%4g", "raw space", "a=b", "line\nbreak"}) {
        EXPECT_FALSE(unescapePrefsKey(text).has_value()) << text;
    }
}

TEST(PrefsFormat, RoundTripsKeysAndTheWholeIntRange) {
    const PrefsValues values{{"saveScence", 21}, {"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0},
                             {"odd key = 1\n", -7}, {"", 3}};
    const PrefsDecoded decoded = decodePreferences(encodePreferences(values));
    ASSERT_TRUE(decoded.valid) << decoded.problem;
    EXPECT_EQ(decoded.values, values);
    EXPECT_TRUE(decoded.skipped.empty());
}

TEST(PrefsFormat, EveryTruncationAndEveryFlippedBitIsDetected) {
    const std::string text = encodePreferences({{"saveScence", 21}, {"saveScenceEasy", 40}, {"isAppRated", 1}});
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_FALSE(decodePreferences(text.substr(0, length)).valid) << "prefix of " << length << " bytes";
    }
    // The checksum line is damaged too. Flipping bit 5 turns a hex 'a' into 'A', which is the same
    // number, so a decoder that accepted capitals could let that change through.
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = text;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            EXPECT_FALSE(decodePreferences(damaged).valid) << "byte " << i << " bit " << bit;
        }
    }
}

TEST(PrefsFormat, RefusesFilesThatAreNotOurs) {
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    // The oversized text is one byte over the limit and has no checksum either, so the size must
    // be checked first for its message to win.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"old plain format", "saveScence 21\n", "checksum"},
        {"newer version", signedFile("emberfrost-prefs 2\na=1\n"), "version"},
        {"no header", signedFile("a=1\n"), "not a preference file"},
        {"checksum only", signedFile(""), "not a preference file"},
        {"oversized", std::string(kPrefsMaxFileBytes + 1, '\n'), "larger"},
    };
    for (const Case& c : cases) {
        const PrefsDecoded decoded = decodePreferences(c.text);
        EXPECT_FALSE(decoded.valid) << c.what;
        EXPECT_NE(decoded.problem.find(c.problem), std::string::npos) << c.what << ": " << decoded.problem;
    }
}

TEST(PrefsFormat, SkipsMalformedLinesOfASignedFileAndKeepsTheRest) {
    const std::string longKey(kPrefsMaxKeyBytes + 1, 'k');
    const PrefsDecoded decoded = decodePreferences(signedFile("emberfrost-prefs 1\n"
                                                              "no equals sign\n"
                                                              "trailing=12x\n"
                                                              "toobig=99999999999\n"
                                                              "empty=\n"
                                                              "plus=+4\n"
                                                              "bad%zzkey=1\n" +
                                                              longKey + "=1\n"
                                                              "kept=5\n"
                                                              "negative=-6\n"));
    ASSERT_TRUE(decoded.valid) << decoded.problem;
    EXPECT_EQ(decoded.values, (PrefsValues{{"kept", 5}, {"negative", -6}}));
    ASSERT_EQ(decoded.skipped.size(), 7u);
    EXPECT_EQ(decoded.skipped.front(), "line 2: no '='");
}

} // namespace
} // namespace engine
