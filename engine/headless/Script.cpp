/*
 * Converts headless scripts between JSON and Script, in both directions. Loading runs from a
 * size-limited file read through the JSON parse to parseScript, which checks the top-level members
 * and hands the entries of "events" to parseEvent one by one. The first problem found ends the
 * load with an empty optional and a message. Reading and writing share the kKinds table, so an
 * event's JSON name and its kind stay in step.
 */
#include "engine/headless/Script.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"

namespace engine {

namespace {

// 16 × 2^20 = 16,777,216 bytes, the limit loadScript hands to the file read.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

/// The first member of `object` that is not one of `known`, or nothing.
std::optional<std::string> unknownMember(const nlohmann::json& object, std::initializer_list<const char*> known) {
    // Strict on purpose of the format: a misspelt member such as "stopwhen" is reported rather
    // than silently ignored.
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) return key;
    }
    return std::nullopt;
}

// Each ScriptEvent::Kind needs a row, because scriptToJson uses the row it finds without a
// fallback. A new kind must also be added to the known members in parseEvent, or its events are
// refused as unknown fields.
constexpr std::pair<const char*, ScriptEvent::Kind> kKinds[] = {
    {"press", ScriptEvent::Kind::Press},      {"release", ScriptEvent::Kind::Release},
    {"click", ScriptEvent::Kind::Click},      {"key_down", ScriptEvent::Kind::KeyDown},
    {"key_up", ScriptEvent::Kind::KeyUp},     {"type", ScriptEvent::Kind::Type},
};

bool parseEvent(const nlohmann::json& e, std::size_t index, ScriptEvent& out, std::string& error) {
    const std::string where = "event " + std::to_string(index);
    if (!e.is_object()) {
        error = where + ": not an object";
        return false;
    }
    // contains() comes first because operator[] on a const json requires the key to exist.
    const auto frame = e.contains("frame") ? wholeNumber(e["frame"], 0, std::numeric_limits<long>::max()) : std::nullopt;
    if (!frame) {
        error = where + ": \"frame\" must be a whole number of at least 0";
        return false;
    }
    out.frame = static_cast<long>(*frame);
    if (const auto unknown = unknownMember(e, {"frame", "press", "release", "click", "key_down", "key_up", "type"})) {
        error = where + ": unknown field \"" + *unknown + "\"";
        return false;
    }
    // Counts the kinds present, since `out` keeps only the last one matched. {"frame": 5, "press":
    // "A", "click": "B"} gives 2 and {"frame": 5} gives 0; both are refused below.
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
    if (const auto unknown = unknownMember(json, {"scene", "frames", "stop_when", "events", "ads"})) {
        error = "unknown field \"" + *unknown + "\" (a script has scene, frames, stop_when, events and ads)";
        return std::nullopt;
    }
    Script script;
    if (json.contains("scene") && !json["scene"].is_null()) {
        const auto& s = json["scene"];
        if (s.is_string()) {
            script.scene = s.get<std::string>();
        } else if (const auto index = wholeNumber(s, 0, std::numeric_limits<int>::max())) {
            // The number 3 becomes the text "3", the same as a script that wrote the string;
            // loadSceneByIndexOrName turns all-digit text back into an index.
            script.scene = std::to_string(*index);
        } else {
            error = "\"scene\" must be a name or a build index";
            return std::nullopt;
        }
    }
    if (json.contains("frames") && !json["frames"].is_null()) {
        // 0 is accepted: ScriptPlayer then ends at its first step without running a frame. With no
        // value, the player uses its own default of 60.
        const auto frames = wholeNumber(json["frames"], 0, std::numeric_limits<long>::max());
        if (!frames) {
            error = "\"frames\" must be a whole number of at least 0";
            return std::nullopt;
        }
        script.frames = static_cast<long>(*frames);
    }
    // null must read as absent here, because scriptToJson writes a missing stop condition as null.
    // Whether the game knows the condition is checked later, by ScriptPlayer.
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
        // Counts from 0 in the file's order, before the sort, so "event 2" in a message is the
        // third entry of the array.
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
    // Stable, so events of one frame keep their written order: a press and a release both at frame
    // 10 still arrive press first.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

nlohmann::json scriptToJson(const Script& script) {
    nlohmann::json out = nlohmann::json::object();
    if (script.scene) out["scene"] = *script.scene;
    if (script.frames) out["frames"] = *script.frames;
    out["stop_when"] = script.stopWhen ? nlohmann::json(*script.stopWhen) : nlohmann::json(nullptr);
    nlohmann::json events = nlohmann::json::array();
    for (const ScriptEvent& e : script.events) {
        // Looks the table up in reverse. A Press of "Play" at frame 12 becomes {"frame": 12,
        // "press": "Play"}, as nlohmann reads a braced list of string-led pairs as an object.
        const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return k.second == e.kind; });
        events.push_back({{"frame", e.frame}, {kind->first, e.target}});
    }
    out["events"] = std::move(events);
    if (script.ads) out["ads"] = *script.ads;
    return out;
}

std::optional<Script> loadScript(const std::string& file, std::string& error) {
    auto text = readRegularFile(file, kMaxScriptBytes, "script " + file, error);
    if (!text) return std::nullopt;
    std::string why;
    auto json = parseJsonLimited(*text, why);
    if (!json) {
        error = "script " + file + ": " + why;
        return std::nullopt;
    }
    auto script = parseScript(*json, error);
    // Puts the file in front of parseScript's reason, as in "script run.json: event 0: not an
    // object". The read above was given the same label itself.
    if (!script) error = "script " + file + ": " + error;
    return script;
}

} // namespace engine
