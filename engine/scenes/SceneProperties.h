#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Scene-wide values from the scene file's map properties: camera bounds (`lowX`, `highX`,
/// `lowY`, `highY`, `smoothing`), `music` (an asset path) and whatever else a level sets.
/// Readers pass the value to use when the scene does not set one, or sets one of another type.
class SceneProperties {
public:
    /// Reads int and float properties.
    float getFloat(std::string_view name, float fallback) const;
    int getInt(std::string_view name, int fallback) const;
    bool getBool(std::string_view name, bool fallback) const;
    /// Reads string and file properties (files as asset paths).
    std::string getString(std::string_view name, const std::string& fallback = {}) const;
    bool has(std::string_view name) const;

    void set(const std::string& name, nlohmann::json value) { values_[name] = std::move(value); }
    const nlohmann::json& all() const { return values_; }

private:
    const nlohmann::json* lookup(std::string_view name) const;
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace engine
