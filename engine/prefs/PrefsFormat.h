#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using PrefsValues = std::map<std::string, int, std::less<>>;

/// Limits that keep a hostile or damaged file from costing memory or time.
inline constexpr std::size_t kPrefsMaxFileBytes = 1 << 20;
inline constexpr std::size_t kPrefsMaxKeyBytes = 256;

/// The text of a preference file:
///
///     emberfrost-prefs 1
///     <key>=<value>          one line per key, keys sorted, values as decimal 32-bit ints
///     crc32 <8 hex digits>   CRC-32 of every byte above this line
///
/// Keys are arbitrary bytes; '%', '=', space, control bytes and DEL are written as %XX, so a key
/// never breaks a line. Other bytes (UTF-8 included) are written as they are.
std::string encodePreferences(const PrefsValues& values);

struct PrefsDecoded {
    bool valid = false;             ///< header, version and checksum are right
    std::string problem;            ///< why the file is not valid
    PrefsValues values;             ///< the keys of a valid file
    std::vector<std::string> skipped; ///< lines of a valid file that were malformed ("line 3: ...")
};

/// Reads the text of a preference file. Never throws; a torn, damaged or foreign file comes back
/// not valid with the reason.
PrefsDecoded decodePreferences(std::string_view text);

std::string escapePrefsKey(std::string_view key);
/// Empty when `text` is not a key that escapePrefsKey could have written.
std::optional<std::string> unescapePrefsKey(std::string_view text);

} // namespace engine
