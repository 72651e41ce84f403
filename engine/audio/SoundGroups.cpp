/*
 * Turns a JSON document into a list of sound groups, checking it strictly. parseSoundGroups walks
 * the groups one by one and leaves the two optional numbers to readFactor. The first problem found
 * ends the parse, so the caller gets either the whole list or nothing but an error that names the
 * path to the fault.
 */
#include "engine/audio/SoundGroups.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool readFactor(const nlohmann::json& group, const char* key, float low, float high, float& out,
                const std::string& where, std::string& error) {
    // An absent key is no error: `out` keeps the default that SoundGroup gave it.
    if (!group.contains(key)) return true;
    const auto& v = group[key];
    // A value of another type becomes NaN, which fails both comparisons below, so wrong types and
    // numbers out of range share one message.
    const double d = v.is_number() ? v.get<double>() : NAN;
    if (!(d >= low && d <= high)) {
        error = where + "." + key + ": expected a number from " + nlohmann::json(low).dump() + " to " +
                nlohmann::json(high).dump();
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

} // namespace

std::optional<std::vector<SoundGroup>> parseSoundGroups(const nlohmann::json& doc, std::string& error) {
    // contains() has to come before operator[], which must not be given a missing key on a const
    // json.
    if (!doc.is_object() || !doc.contains("groups") || !doc["groups"].is_object()) {
        error = "groups: expected an object of groups by name";
        return std::nullopt;
    }
    std::vector<SoundGroup> groups;
    // nlohmann::json keeps object keys sorted, so the groups come out in name order, not in file
    // order.
    for (const auto& [name, g] : doc["groups"].items()) {
        const std::string where = "groups." + name;
        if (!g.is_object()) {
            error = where + ": expected an object";
            return std::nullopt;
        }
        // A misspelt key such as "volum" is reported here instead of quietly leaving the default
        // in force.
        for (const auto& [key, value] : g.items()) {
            if (key != "clips" && key != "volume" && key != "pitch") {
                error = where + "." + key + ": unknown field";
                return std::nullopt;
            }
        }
        SoundGroup group;
        group.name = name;
        if (!g.contains("clips") || !g["clips"].is_array() || g["clips"].empty()) {
            error = where + ".clips: expected a list of one or more clips";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < g["clips"].size(); ++i) {
            const auto& clip = g["clips"][i];
            if (!clip.is_string() || clip.get_ref<const std::string&>().empty()) {
                error = where + ".clips[" + std::to_string(i) + "]: expected a clip path";
                return std::nullopt;
            }
            group.clips.push_back(clip.get<std::string>());
        }
        if (!readFactor(g, "volume", 0.0f, 1.0f, group.volume, where, error) ||
            !readFactor(g, "pitch", 0.25f, 4.0f, group.pitch, where, error)) {
            return std::nullopt;
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace engine
