/*
 * Turns the key-value map into checksummed text and back. Encoding builds the header and entry
 * lines first, then appends a CRC-32 of exactly those bytes. Decoding settles size, final newline
 * and checksum before it looks at the header or an entry, so a damaged file is refused as a whole.
 * Once those pass, a malformed entry line costs only itself and is listed in `skipped`. Both
 * directions rely on one escaping rule, which keeps separators and line ends out of the written
 * keys.
 */
#include "engine/prefs/PrefsFormat.h"

#include <charconv>
#include <cstdint>

#include <zlib.h>

namespace engine {

// The decoder lets from_chars reject what does not fit an int, so the width of int sets the range
// a file may hold.
static_assert(sizeof(int) == 4, "preference values are 32-bit");

namespace {

constexpr std::string_view kHeader = "emberfrost-prefs 1";
// Only picks the error message: a first line with this start but another ending is reported as an
// unsupported version.
constexpr std::string_view kHeaderPrefix = "emberfrost-prefs ";
constexpr std::string_view kChecksumPrefix = "crc32 ";
constexpr char kHex[] = "0123456789abcdef";

// Needs an unsigned byte: as a negative char, UTF-8 bytes would pass the `<= 0x20` test and be
// escaped.
bool mustEscape(unsigned char c) { return c <= 0x20 || c == 0x7f || c == '%' || c == '='; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint32_t checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a 32-bit length; the file cap keeps us far below it.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

// Fills from the last digit, so 0x1a gives `0000001a`; the decoder counts on the fixed eight
// digits.
std::string hex8(std::uint32_t v) {
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kHex[v & 0xfu];
        v >>= 4;
    }
    return out;
}

} // namespace

std::string escapePrefsKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (mustEscape(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xfu];
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> unescapePrefsKey(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Both digits must exist: in `a%3` the percent sign is at 1 and the size is 3, so
            // index 3 is out of range.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (mustEscape(c)) {
            return std::nullopt;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The size cap is not applied here; Preferences::flush compares the result with it before writing.
std::string encodePreferences(const PrefsValues& values) {
    std::string body;
    body += kHeader;
    body += '\n';
    for (const auto& [key, value] : values) {
        body += escapePrefsKey(key);
        body += '=';
        body += std::to_string(value);
        body += '\n';
    }
    const std::uint32_t crc = checksum(body);
    body += kChecksumPrefix;
    body += hex8(crc);
    body += '\n';
    return body;
}

PrefsDecoded decodePreferences(std::string_view text) {
    PrefsDecoded out;
    if (text.size() > kPrefsMaxFileBytes) {
        out.problem = "file larger than " + std::to_string(kPrefsMaxFileBytes) + " bytes";
        return out;
    }
    // Must come before the look at the last character, because back() on an empty view is
    // undefined.
    if (text.empty()) {
        out.problem = "file is empty";
        return out;
    }
    if (text.back() != '\n') {
        out.problem = "file ends in the middle of a line (torn write)";
        return out;
    }
    const std::string_view withoutLastNewline = text.substr(0, text.size() - 1);
    // In `ab\ncd\n` the search finds 2, so the last line starts at 3, the body is `ab\n` and the
    // checksum line is `cd`.
    const std::size_t lastLineStart = withoutLastNewline.rfind('\n') + 1; // npos + 1 == 0
    const std::string_view body = text.substr(0, lastLineStart);
    const std::string_view checksumLine = withoutLastNewline.substr(lastLineStart);
    if (!checksumLine.starts_with(kChecksumPrefix) || checksumLine.size() != kChecksumPrefix.size() + 8) {
        out.problem = "checksum line missing";
        return out;
    }
    if (checksumLine.substr(kChecksumPrefix.size()) != hex8(checksum(body))) {
        out.problem = "checksum mismatch";
        return out;
    }

    std::size_t pos = 0;
    int lineNumber = 0;
    bool sawHeader = false;
    while (pos < body.size()) {
        // The body ends in a newline whenever it is not empty, so this search cannot miss inside
        // the loop.
        const std::size_t end = body.find('\n', pos);
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!sawHeader) {
            if (line != kHeader) {
                out.problem = line.starts_with(kHeaderPrefix) ? "unsupported format version '" +
                                                                    std::string(line.substr(kHeaderPrefix.size())) + "'"
                                                              : "not a preference file";
                return out;
            }
            sawHeader = true;
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // The first '=' is the separator, since one inside a key is written as `%3d`.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            out.skipped.push_back(where + "no '='");
            continue;
        }
        auto key = unescapePrefsKey(line.substr(0, eq));
        // The limit counts unescaped bytes: a key of 256 spaces passes, though it takes 768
        // characters in the file.
        if (!key || key->size() > kPrefsMaxKeyBytes) {
            out.skipped.push_back(where + "bad key");
            continue;
        }
        const std::string_view number = line.substr(eq + 1);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The whole text must be used up: `-5` passes, while `12x`, `+5` and 2147483648 are
        // skipped.
        if (number.empty() || ec != std::errc() || ptr != number.data() + number.size()) {
            out.skipped.push_back(where + "value is not a 32-bit integer");
            continue;
        }
        // When a key appears twice, the later line wins.
        out.values[std::move(*key)] = value;
    }
    // Reached with an empty body: a lone `crc32 00000000` line passes the checksum, as the CRC-32
    // of no bytes is 0.
    if (!sawHeader) {
        out.problem = "not a preference file";
        return out;
    }
    out.valid = true;
    return out;
}

} // namespace engine
