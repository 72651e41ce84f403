#include "engine/scenes/JsonFile.h"

#include <cmath>

#include "engine/scenes/FileProvider.h"

namespace engine {

std::optional<nlohmann::json> parseJsonLimited(std::string_view text, std::string& error, int maxDepth) {
    bool tooDeep = false;
    // The callback sees every value with its depth; dropping what is too deep keeps memory and
    // later recursion bounded, and the flag turns the whole parse into an error.
    auto guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/false);
    if (tooDeep) {
        error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

std::optional<nlohmann::json> readJsonFile(const FileProvider& files, const std::string& path, std::string& error) {
    auto bytes = files.read(path, error);
    if (!bytes) return std::nullopt;
    std::string why;
    auto parsed = parseJsonLimited(*bytes, why);
    if (!parsed) {
        error = path + ": " + why;
        return std::nullopt;
    }
    return parsed;
}

namespace {
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
} // namespace

bool readInt(const nlohmann::json& object, const char* key, int& out, int min, int max, bool required,
             std::string& error) {
    const nlohmann::json* v = member(object, key);
    if (!v) {
        if (required) error = std::string("'") + key + "' is missing";
        return !required;
    }
    const bool whole = v->is_number_integer() ||
                       (v->is_number_float() && std::isfinite(v->get<double>()) && v->get<double>() == std::floor(v->get<double>()));
    const double value = whole ? v->get<double>() : 0.0;
    if (!whole || value < min || value > max) {
        error = std::string("'") + key + "' must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool readNumber(const nlohmann::json& object, const char* key, double& out, bool required, std::string& error,
                double limit) {
    const nlohmann::json* v = member(object, key);
    if (!v) {
        if (required) error = std::string("'") + key + "' is missing";
        return !required;
    }
    if (!v->is_number() || !std::isfinite(v->get<double>()) || std::abs(v->get<double>()) > limit) {
        error = std::string("'") + key + "' must be a finite number";
        return false;
    }
    out = v->get<double>();
    return true;
}

bool readString(const nlohmann::json& object, const char* key, std::string& out, bool required, std::string& error) {
    const nlohmann::json* v = member(object, key);
    if (!v) {
        if (required) error = std::string("'") + key + "' is missing";
        return !required;
    }
    if (!v->is_string()) {
        error = std::string("'") + key + "' must be a string";
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool readBool(const nlohmann::json& object, const char* key, bool& out, std::string& error) {
    const nlohmann::json* v = member(object, key);
    if (!v) return true;
    if (!v->is_boolean()) {
        error = std::string("'") + key + "' must be true or false";
        return false;
    }
    out = v->get<bool>();
    return true;
}

} // namespace engine
