/*
 * Converts text between UTF-8 and UTF-16 and carries it over JNI as UTF-16. Both directions work
 * through whole code points: decodeUtf8 reads one for utf16FromUtf8, and appendUtf8 writes one for
 * utf8FromUtf16. Malformed input does not stop a conversion; it leaves U+FFFD in the output and
 * reading goes on. newString and readString wrap the two conversions for Java strings.
 */
#include "platform/jni/JniText.h"

namespace platform::jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The character at `at`, moving `at` past it; U+FFFD (past one byte) when it is not well formed.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    // Plain char may be signed, so bytes from 0x80 up would compare as negative without the cast.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, so
    // it is refused as overlong.
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // A character cut off by the end of the text. With only E2 82 left, E2 is replaced here and
    // 82, no valid lead byte, on the next call, giving two U+FFFD.
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: for C3 A9, c starts at 3 and becomes (3 << 6) |
        // 0x29 = 0xE9.
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode's end are not characters.
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

// Expects a valid code point. U+20AC takes the three-byte branch and comes out as E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one UTF-16 unit.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = decodeUtf8(text, at);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Splits the 20 bits above 0x10000 into two surrogates: U+1F600 leaves 0xF600, which
            // gives D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low surrogate was consumed with the high one; without this step it would also be
            // written as U+FFFD.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

jstring newString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf16FromUtf8(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a zero character inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string readString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

} // namespace platform::jni
