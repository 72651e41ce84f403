/*
 * Turns the custom properties of a map file from JSON into typed values. readProperties builds a
 * list holding each name once, and mergeProperties lays one such list over another. toFieldValue
 * then converts a single entry for a component field of a known kind, while toSceneValue keeps it
 * as JSON. Failures come back as an empty optional, or as JSON null from toSceneValue, with the
 * reason in `error`; parseColour and objectId give no reason.
 */
#include "engine/scenes/MapProperties.h"

#include <cmath>
#include <limits>

#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"

namespace engine {

namespace {

// Also bounds the duplicate search in readProperties, which scans the list so far for each entry:
// at most about 8.4 million name comparisons.
constexpr std::size_t kMaxProperties = 4096;

bool finiteNumber(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// An absent member, or a value that is not an object, gives 0 and is no failure. An empty result
// means the member is there but unusable.
std::optional<float> classMember(const nlohmann::json& value, const char* key, std::string& error) {
    if (!value.is_object() || !value.contains(key)) return 0.0f;
    const auto& m = value[key];
    // The range is tested as a double, before narrowing: 1e39 is finite as a double but beyond the
    // largest float, about 3.4e38.
    if (!finiteNumber(m) || std::abs(m.get<double>()) > std::numeric_limits<float>::max()) {
        error = std::string("member '") + key + "' must be a finite number";
        return std::nullopt;
    }
    return m.get<float>();
}

} // namespace

std::optional<std::vector<MapProperty>> readProperties(const nlohmann::json& array, std::string& error) {
    std::vector<MapProperty> out;
    if (array.is_null()) return out;
    if (!array.is_array()) {
        error = "'properties' must be an array";
        return std::nullopt;
    }
    if (array.size() > kMaxProperties) {
        error = "there are " + std::to_string(array.size()) + " properties; an object may have at most " +
                std::to_string(kMaxProperties);
        return std::nullopt;
    }
    for (const auto& p : array) {
        MapProperty prop;
        std::string why;
        if (!readString(p, "name", prop.name, true, why) || !readString(p, "type", prop.type, false, why) ||
            !readString(p, "propertytype", prop.propertyType, false, why)) {
            error = "property: " + why;
            return std::nullopt;
        }
        if (!p.contains("value")) {
            error = "property '" + prop.name + "' has no value";
            return std::nullopt;
        }
        prop.value = p["value"];
        // Dropping the earlier entry and appending the new one moves the name to the end: a, b, a
        // gives b, a.
        std::erase_if(out, [&](const MapProperty& q) { return q.name == prop.name; });
        out.push_back(std::move(prop));
    }
    return out;
}

// `base` is a copy, so the caller's list is untouched. An override replaces the whole property,
// type included, and moves it to the end: speed, tag overridden by speed gives tag, speed.
std::vector<MapProperty> mergeProperties(std::vector<MapProperty> base, const std::vector<MapProperty>& overrides) {
    for (const MapProperty& o : overrides) {
        std::erase_if(base, [&](const MapProperty& b) { return b.name == o.name; });
        base.push_back(o);
    }
    return base;
}

std::optional<glm::vec4> parseColour(std::string_view text) {
    // The length is tested first, so the first character of an empty text is never read.
    if ((text.size() != 9 && text.size() != 7) || text[0] != '#') return std::nullopt;
    // Alpha, red, green, blue, the order of the long form; alpha starts opaque for the short one.
    unsigned bytes[4] = {255, 0, 0, 0};
    const bool hasAlpha = text.size() == 9;
    for (std::size_t i = 0; i < (hasAlpha ? 4u : 3u); ++i) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char c = text[1 + i * 2 + k];
            // Each digit is four bits, the high one first: "8f" gives 8 * 16 + 15 = 143.
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return std::nullopt;
        }
        // Six digits begin at red, so they are stored one slot further on and alpha stays 255.
        bytes[hasAlpha ? i : i + 1] = v;
    }
    // Alpha moves from first to last: #80FF0000 gives the bytes 128, 255, 0, 0 and the colour (1,
    // 0, 0, 0.502).
    return glm::vec4(bytes[1], bytes[2], bytes[3], bytes[0]) / 255.0f;
}

std::optional<FieldValue> toFieldValue(const MapProperty& p, FieldKind kind, const std::string& mapFile,
                                       std::string& error) {
    // For a property of the wrong type; a fitting type with a bad value gets its own message in
    // each case.
    auto wrong = [&]() -> std::optional<FieldValue> {
        error = std::string("expects ") + fieldKindName(kind) + ", the property is " +
                (p.type == "class" && !p.propertyType.empty() ? "of class " + p.propertyType : "a " + p.type);
        return std::nullopt;
    };
    const nlohmann::json& v = p.value;
    switch (kind) {
    case FieldKind::Int:
        if (p.type != "int") return wrong();
        if (const auto n = wholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
            return FieldValue{static_cast<int>(*n)};
        }
        error = "value is not a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                std::to_string(std::numeric_limits<int>::max());
        return std::nullopt;
    case FieldKind::Float:
        // An int property also fits a float field, but the Int case does not take a float property
        // in return.
        if (p.type != "float" && p.type != "int") return wrong();
        if (!finiteNumber(v) || std::abs(v.get<double>()) > std::numeric_limits<float>::max()) {
            error = "value is not a finite number";
            return std::nullopt;
        }
        return FieldValue{v.get<float>()};
    case FieldKind::Bool:
        if (p.type != "bool") return wrong();
        if (!v.is_boolean()) {
            error = "value is not true or false";
            return std::nullopt;
        }
        return FieldValue{v.get<bool>()};
    case FieldKind::String: {
        if (p.type != "string" && p.type != "file") return wrong();
        if (!v.is_string()) {
            error = "value is not a string";
            return std::nullopt;
        }
        std::string s = v.get<std::string>();
        // An empty file path stays empty and is not resolved against the map file.
        if (p.type == "file" && !s.empty()) {
            auto path = resolveRelative(mapFile, s, error);
            if (!path) return std::nullopt;
            s = *path;
        }
        return FieldValue{std::move(s)};
    }
    case FieldKind::Vec2:
    case FieldKind::Vec3: {
        if (p.type != "class" || !v.is_object()) return wrong();
        // Either name switches both members: {"width": 2} gives (2, 0), and x and y are then
        // ignored.
        const bool sized = kind == FieldKind::Vec2 && (v.contains("width") || v.contains("height"));
        auto x = classMember(v, sized ? "width" : "x", error);
        // Once x has failed, y is not read, so the message about x is the one that stays.
        auto y = x ? classMember(v, sized ? "height" : "y", error) : std::nullopt;
        if (!x || !y) return std::nullopt;
        if (kind == FieldKind::Vec2) return FieldValue{glm::vec2(*x, *y)};
        auto z = classMember(v, "z", error);
        if (!z) return std::nullopt;
        return FieldValue{glm::vec3(*x, *y, *z)};
    }
    case FieldKind::Colour: {
        if (p.type != "color") return wrong();
        // get<std::string> throws on JSON that is not a string, hence the test before it.
        auto c = v.is_string() ? parseColour(v.get<std::string>()) : std::nullopt;
        if (!c) {
            error = "value is not a colour (#AARRGGBB or #RRGGBB)";
            return std::nullopt;
        }
        return FieldValue{*c};
    }
    // PropertyBinder handles these kinds and Data itself, before it would call this function.
    case FieldKind::Object:
    case FieldKind::Component: error = "references are linked, not set"; return std::nullopt;
    case FieldKind::Data: error = "data is read from JSON, not set"; return std::nullopt;
    }
    return wrong();
}

// Empty covers both another property type and an id out of range. 0 is a valid result, so callers
// must test for it separately.
std::optional<int> objectId(const MapProperty& p) {
    if (p.type != "object") return std::nullopt;
    const auto id = wholeNumber(p.value, 0, std::numeric_limits<int>::max());
    return id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

nlohmann::json toSceneValue(const MapProperty& p, const std::string& mapFile, std::string& error) {
    // A null result means failure here, so a null value cannot be passed through as a good one.
    if (p.value.is_null()) {
        error = "the property has no value";
        return nullptr;
    }
    if (p.type == "file" && p.value.is_string() && !p.value.get<std::string>().empty()) {
        auto path = resolveRelative(mapFile, p.value.get<std::string>(), error);
        if (!path) return nullptr;
        return *path;
    }
    // JSON cannot express NaN or infinity; nlohmann::json would write them out as null.
    if (p.value.is_number_float() && !std::isfinite(p.value.get<double>())) {
        error = "value is not a finite number";
        return nullptr;
    }
    return p.value;
}

} // namespace engine
