#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ConfigForms.h"

namespace engine {
class Log;
}

namespace platform {

/// The game's configuration: service keys, ad unit ids, store addresses and the choices of
/// outside components, in one JSON file shipped with the game (assets/config/game.json) that a
/// file of the same name in the data folder may override, value by value.
///
/// Values are addressed by dotted keys ("ads.app_id") and checked when read: a value that is
/// missing reads as absent; one of the wrong type, form or range is logged as an error that names
/// the key and the expected form, never the value (some are secrets), and also reads as absent,
/// so the feature it serves stays off.
class GameConfig {
public:
    static constexpr const char* kFileName = "game.json";

    GameConfig() = default;
    explicit GameConfig(nlohmann::json values);

    /// The shipped file with the override laid over it: objects merge member by member, any
    /// other value replaces. A missing override is normal; a file that cannot be read or is not
    /// a JSON object is logged and left out.
    static GameConfig load(const std::filesystem::path& shipped, const std::filesystem::path& override,
                           engine::Log& log);

    bool has(std::string_view key) const;
    std::optional<std::string> text(std::string_view key, const TextForm& form, engine::Log& log) const;
    /// A list of texts, each of `form`.
    std::optional<std::vector<std::string>> textList(std::string_view key, const TextForm& form, engine::Log& log) const;
    /// One of `choices`.
    std::optional<std::string> choice(std::string_view key, std::initializer_list<std::string_view> choices,
                                      engine::Log& log) const;
    /// A number in [min, max].
    std::optional<double> number(std::string_view key, double min, double max, engine::Log& log) const;

    const nlohmann::json& values() const { return values_; }

private:
    const nlohmann::json* find(std::string_view key) const;

    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace platform
