/*
 * Checks and decodes UTF-8. utf8SequenceLength() measures the sequence at the front of a string,
 * giving 0 when it is empty or malformed, and decodeUtf8() calls it repeatedly, so its bit
 * arithmetic runs just on checked sequences.
 */
#include "engine/core/Utf8.h"

namespace engine {

std::size_t utf8SequenceLength(std::string_view s) {
    if (s.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;  // no overlong forms
        if (lead == 0xed) high = 0x9f; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f; // nothing past U+10FFFF
    } else {
        // Continuation bytes, 0xc0 and 0xc1 (overlong forms) and anything above 0xf4 cannot start
        // a sequence.
        return 0;
    }
    // The size test must come first, or byte(1) could read past the end.
    if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    return length;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = utf8SequenceLength(text);
        if (n == 0) {
            out += kReplacementCharacter;
            // Skips a single byte so that valid text behind it is kept: E2 41 gives a replacement
            // character, then "A".
            text.remove_prefix(1);
            continue;
        }
        const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
        // The lead byte keeps 7, 5, 4 or 3 bits; each continuation byte adds 6.
        static constexpr char32_t kLeadMask[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
        char32_t cp = byte(0) & kLeadMask[n];
        // For C3 A9 the lead leaves 0x03, and 0x03 << 6 | 0x29 gives U+00E9.
        for (std::size_t i = 1; i < n; ++i) cp = cp << 6 | (byte(i) & 0x3f);
        out += cp;
        text.remove_prefix(n);
    }
    return out;
}

} // namespace engine
