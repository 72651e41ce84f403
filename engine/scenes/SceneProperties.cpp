#include "engine/scenes/SceneProperties.h"

namespace engine {

const nlohmann::json* SceneProperties::lookup(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &*it;
}

float SceneProperties::getFloat(std::string_view name, float fallback) const {
    const nlohmann::json* v = lookup(name);
    return v && v->is_number() ? v->get<float>() : fallback;
}

int SceneProperties::getInt(std::string_view name, int fallback) const {
    const nlohmann::json* v = lookup(name);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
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
