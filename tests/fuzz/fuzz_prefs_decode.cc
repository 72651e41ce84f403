// Feeds arbitrary bytes to the preference-file reader, as they are and signed with a correct
// checksum (so that the line parser behind the checksum is reached too). It must never crash,
// and whatever it accepts must write back to a file that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <zlib.h>

#include "engine/prefs/PrefsFormat.h"

namespace {

void check(std::string_view text) {
    const engine::PrefsDecoded decoded = engine::decodePreferences(text);
    if (!decoded.valid) return;
    const engine::PrefsDecoded again = engine::decodePreferences(engine::encodePreferences(decoded.values));
    if (!again.valid || again.values != decoded.values || !again.skipped.empty()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text);

    std::string body = "emberfrost-prefs 1\n";
    body.append(text);
    if (!body.empty() && body.back() != '\n') body += '\n';
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()),
                            static_cast<uInt>(body.size()));
    char line[32];
    std::snprintf(line, sizeof line, "crc32 %08lx\n", crc);
    check(body + line);

    if (const auto key = engine::unescapePrefsKey(text)) {
        if (engine::unescapePrefsKey(engine::escapePrefsKey(*key)) != key) __builtin_trap();
    }
    return 0;
}
