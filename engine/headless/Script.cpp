#include "engine/headless/Script.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool parseEvent(const nlohmann::json& e, std::size_t index, ScriptEvent& out, std::string& error) {
    const std::string where = "event " + std::to_string(index);
    if (!e.is_object()) {
        error = where + ": not an object";
        return false;
    }
    if (!e.contains("frame") || !e["frame"].is_number_integer() || e["frame"].get<long>() < 0) {
        error = where + ": \"frame\" must be a whole number of at least 0";
        return false;
    }
    out.frame = e["frame"].get<long>();
    static constexpr std::pair<const char*, ScriptEvent::Kind> kKinds[] = {
        {"press", ScriptEvent::Kind::Press},      {"release", ScriptEvent::Kind::Release},
        {"click", ScriptEvent::Kind::Click},      {"key_down", ScriptEvent::Kind::KeyDown},
        {"key_up", ScriptEvent::Kind::KeyUp},     {"type", ScriptEvent::Kind::Type},
    };
    int found = 0;
    for (const auto& [key, kind] : kKinds) {
        if (!e.contains(key)) continue;
        ++found;
        if (!e[key].is_string() || e[key].get<std::string>().empty()) {
            error = where + ": \"" + key + "\" must be a non-empty string";
            return false;
        }
        out.kind = kind;
        out.target = e[key].get<std::string>();
    }
    if (found != 1) {
        error = where + ": needs exactly one of press, release, click, key_down, key_up, type";
        return false;
    }
    return true;
}

} // namespace

std::optional<Script> parseScript(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a script is a JSON object";
        return std::nullopt;
    }
    Script script;
    if (json.contains("scene") && !json["scene"].is_null()) {
        const auto& s = json["scene"];
        if (s.is_string()) {
            script.scene = s.get<std::string>();
        } else if (s.is_number_integer()) {
            script.scene = std::to_string(s.get<long>());
        } else {
            error = "\"scene\" must be a name or a build index";
            return std::nullopt;
        }
    }
    if (json.contains("frames") && !json["frames"].is_null()) {
        if (!json["frames"].is_number_integer() || json["frames"].get<long>() < 0) {
            error = "\"frames\" must be a whole number of at least 0";
            return std::nullopt;
        }
        script.frames = json["frames"].get<long>();
    }
    if (json.contains("stop_when") && !json["stop_when"].is_null()) {
        if (!json["stop_when"].is_string()) {
            error = "\"stop_when\" must be \"win\", \"lose\" or null";
            return std::nullopt;
        }
        script.stopWhen = json["stop_when"].get<std::string>();
    }
    if (json.contains("events")) {
        if (!json["events"].is_array()) {
            error = "\"events\" must be an array";
            return std::nullopt;
        }
        std::size_t index = 0;
        for (const auto& e : json["events"]) {
            ScriptEvent event;
            if (!parseEvent(e, index++, event, error)) return std::nullopt;
            script.events.push_back(std::move(event));
        }
    }
    if (json.contains("ads") && !json["ads"].is_null()) {
        if (!json["ads"].is_object()) {
            error = "\"ads\" must be an object";
            return std::nullopt;
        }
        script.ads = json["ads"];
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<Script> loadScript(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open script " + file;
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        error = "script " + file + " is not valid JSON";
        return std::nullopt;
    }
    auto script = parseScript(json, error);
    if (!script) error = "script " + file + ": " + error;
    return script;
}

} // namespace engine
