#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class FileProvider;

/// A name as the error messages of data files quote it.
inline std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

/// Parses JSON text without letting an exception out, in time linear in its length; nothing, with
/// a reason, for broken text (naming the line and column), text nested deeper than `maxDepth`
/// arrays and objects, or an object that holds one key twice.
std::optional<nlohmann::json> parseJsonLimited(std::string_view text, std::string& error, int maxDepth = 64);

/// Reads and parses a JSON file through `files` (size capped by the provider); errors name the file.
std::optional<nlohmann::json> readJsonFile(const FileProvider& files, const std::string& path, std::string& error);

/// An integer value (not a fraction) within [min, max], or nothing: also for integers too large
/// for any machine type, which must not wrap round into the range.
std::optional<long long> wholeNumber(const nlohmann::json& value, long long min, long long max);

/// Checked reads of one member of a JSON object. A missing member leaves `out` as it is and is an
/// error only when `required`; a member of the wrong type or out of range is always an error,
/// with a message that names the member.
bool readInt(const nlohmann::json& object, const char* key, int& out, int min, int max, bool required,
             std::string& error);
/// Finite numbers only (no NaN, no infinity), within ±`limit`.
bool readNumber(const nlohmann::json& object, const char* key, double& out, bool required, std::string& error,
                double limit = 1e9);
bool readString(const nlohmann::json& object, const char* key, std::string& out, bool required, std::string& error);
bool readBool(const nlohmann::json& object, const char* key, bool& out, std::string& error);

} // namespace engine
