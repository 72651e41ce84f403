#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/scenes/Fields.h"

namespace engine {

/// One custom property as the map file writes it.
struct MapProperty {
    std::string name;
    std::string type = "string"; ///< int, float, bool, string, color, file, object, class
    nlohmann::json value;
    std::string propertyType;    ///< class properties: the custom type's name
};

/// Reads a "properties" array; later entries replace earlier ones of the same name.
std::optional<std::vector<MapProperty>> readProperties(const nlohmann::json& array, std::string& error);

/// `overrides` on top of `base`, by name (an object's own values over its template's or tile's).
std::vector<MapProperty> mergeProperties(std::vector<MapProperty> base, const std::vector<MapProperty>& overrides);

/// "#AARRGGBB" or "#RRGGBB" as (r, g, b, a) in 0..1.
std::optional<glm::vec4> parseColour(std::string_view text);

/// The value a field of `kind` takes from `property`, or nothing with a reason ("expects float,
/// the property is a string"). File properties are relative to `mapFile` and become asset paths;
/// class properties give vectors from their x, y (and z) or width, height members, missing
/// members counting as 0.
std::optional<FieldValue> toFieldValue(const MapProperty& property, FieldKind kind, const std::string& mapFile,
                                       std::string& error);

/// An object property's target id (0: none), or nothing when the property is not an object property.
std::optional<int> objectId(const MapProperty& property);

/// A map property as a JSON value for SceneProperties (files as asset paths).
nlohmann::json toSceneValue(const MapProperty& property, const std::string& mapFile, std::string& error);

} // namespace engine
