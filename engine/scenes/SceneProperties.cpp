/*
 * Typed reads over one JSON object of scene values. Each getter finds its entry through lookup and
 * returns the caller's fallback when the entry is absent or has another JSON type.
 */
#include "engine/scenes/SceneProperties.h"

#include <cmath>
#include <limits>

namespace engine {

const nlohmann::json* SceneProperties::lookup(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &*it;
}

float SceneProperties::getFloat(std::string_view name, float fallback) const {
    const nlohmann::json* v = lookup(name);
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    // The range is tested before the cast because converting a double beyond float's range is
    // undefined; 1e39 gives the fallback.
    return std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}

int SceneProperties::getInt(std::string_view name, int fallback) const {
    const nlohmann::json* v = lookup(name);
    // A value written as 3.0 is stored as a floating-point number, so it gives the fallback
    // although it is whole.
    if (!v || !v->is_number_integer()) return fallback;
    const long long n = v->get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : fallback;
}

bool SceneProperties::getBool(std::string_view name, bool fallback) const {
    const nlohmann::json* v = lookup(name);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string SceneProperties::getString(std::string_view name, const std::string& fallback) const {
    const nlohmann::json* v = lookup(name);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool SceneProperties::has(std::string_view name) const { return lookup(name) != nullptr; }

} // namespace engine
