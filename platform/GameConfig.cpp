/*
 * Loads the game's configuration from JSON and hands out values only when they have the expected
 * form. load reads the shipped file, lays the optional override over it and keeps the merged
 * object. Each typed reader looks its dotted key up with find and then checks the value. A missing
 * key gives nothing silently, while a present but unsuitable one is also logged, with the expected
 * form and not the value.
 */
#include "platform/GameConfig.h"

#include <algorithm>
#include <fstream>

#include "engine/log/Log.h"

namespace platform {

namespace {

std::optional<nlohmann::json> readObject(const std::filesystem::path& file, engine::Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("configuration " + file.string() + " cannot be read");
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log.error("configuration " + file.string() + " is not a JSON object; it is left out");
        return std::nullopt;
    }
    return json;
}

// Merges objects key by key and replaces everything else whole, lists included: {"a": {"x": 1,
// "y": 2}} under {"a": {"y": 3}} becomes {"a": {"x": 1, "y": 3}}. A null in `over` is stored as
// null; it does not remove the key.
void layOver(nlohmann::json& base, const nlohmann::json& over) {
    for (const auto& [key, value] : over.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object()) {
            layOver(base[key], value);
        } else {
            base[key] = value;
        }
    }
}

void wrong(engine::Log& log, std::string_view key, const std::string& expected) {
    log.error("configuration: " + std::string(key) + " is not " + expected + "; what needs it stays off");
}

} // namespace

// Anything but an object becomes an empty one, so every lookup then finds nothing.
GameConfig::GameConfig(nlohmann::json values) : values_(std::move(values)) {
    if (!values_.is_object()) values_ = nlohmann::json::object();
}

GameConfig GameConfig::load(const std::filesystem::path& shipped, const std::filesystem::path& override,
                            engine::Log& log) {
    // An unreadable shipped file is logged and counts as empty; the override still applies.
    nlohmann::json values = readObject(shipped, log).value_or(nlohmann::json::object());
    std::error_code ec;
    // A missing override is normal and not logged.
    if (!override.empty() && std::filesystem::exists(override, ec)) {
        if (auto over = readObject(override, log)) {
            layOver(values, *over);
            log.info("configuration: " + override.string() + " overrides the shipped values");
        }
    }
    return GameConfig(std::move(values));
}

// Walks one object deeper per dot: "a.b" looks up "a", then "b" inside it. A key whose own name
// contains a dot cannot be reached. The pointer refers into values_ and is valid only as long as
// that is.
const nlohmann::json* GameConfig::find(std::string_view key) const {
    const nlohmann::json* at = &values_;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = key.find('.', start);
        const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // The path goes on but the value here is a text, number or list, so the key counts as
        // missing.
        if (!at->is_object()) return nullptr;
        auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
        if (dot == std::string_view::npos) return at;
        start = dot + 1;
    }
}

bool GameConfig::has(std::string_view key) const { return find(key) != nullptr; }

std::optional<std::string> GameConfig::text(std::string_view key, const TextForm& form, engine::Log& log) const {
    const nlohmann::json* value = find(key);
    if (!value) return std::nullopt;
    // The type test must come first, as get_ref throws on a value that is not a string.
    if (!value->is_string() || !form.matches(value->get_ref<const std::string&>())) {
        wrong(log, key, form.description);
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<std::vector<std::string>> GameConfig::textList(std::string_view key, const TextForm& form,
                                                             engine::Log& log) const {
    const nlohmann::json* value = find(key);
    if (!value) return std::nullopt;
    std::vector<std::string> texts;
    // Stops at the first bad entry, and the texts gathered so far are dropped: one bad entry
    // rejects the whole list. An empty list is accepted.
    const bool ok = value->is_array() && std::all_of(value->begin(), value->end(), [&](const nlohmann::json& v) {
        if (!v.is_string() || !form.matches(v.get_ref<const std::string&>())) return false;
        texts.push_back(v.get<std::string>());
        return true;
    });
    if (!ok) {
        wrong(log, key, std::string("a list of texts, each ") + form.description);
        return std::nullopt;
    }
    return texts;
}

std::optional<std::string> GameConfig::choice(std::string_view key, std::initializer_list<std::string_view> choices,
                                              engine::Log& log) const {
    const nlohmann::json* value = find(key);
    if (!value) return std::nullopt;
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        if (std::find(choices.begin(), choices.end(), text) != choices.end()) return text;
    }
    // Reached both by a value that is no string and by a string outside the choices.
    std::string expected = "one of";
    for (std::string_view c : choices) expected += " \"" + std::string(c) + "\"";
    wrong(log, key, expected);
    return std::nullopt;
}

std::optional<double> GameConfig::number(std::string_view key, double min, double max, engine::Log& log) const {
    const nlohmann::json* value = find(key);
    if (!value) return std::nullopt;
    if (value->is_number()) {
        const double n = value->get<double>();
        // Both limits are allowed values.
        if (n >= min && n <= max) return n;
    }
    // Dumped as JSON, a limit of 0.5 reads "0.5", where std::to_string would write "0.500000".
    wrong(log, key, "a number from " + nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump());
    return std::nullopt;
}

} // namespace platform
