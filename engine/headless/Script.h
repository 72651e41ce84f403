#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// One timed input event of a headless script.
struct ScriptEvent {
    enum class Kind { Press, Release, Click, KeyDown, KeyUp, Type };
    long frame = 0;
    Kind kind = Kind::Press;
    std::string target; ///< an interface object's name, an SDL key name, or the typed text
};

/// A headless run: which scene, how many frames, when to stop, and the input to feed.
struct Script {
    std::optional<std::string> scene;   ///< a build index ("3") or a scene name
    std::optional<long> frames;
    std::optional<std::string> stopWhen; ///< a named condition ("win", "lose")
    std::vector<ScriptEvent> events;     ///< sorted by frame, stable
    /// How the game's ad network stand-in answers in this run (an object the game reads; see
    /// docs/headless.md).
    std::optional<nlohmann::json> ads;
};

/// Parses a script. On failure returns nothing and says why in `error`.
std::optional<Script> parseScript(const nlohmann::json& json, std::string& error);
std::optional<Script> loadScript(const std::string& file, std::string& error);
/// The script as its file holds it; parseScript reads it back as it was.
nlohmann::json scriptToJson(const Script& script);

} // namespace engine
