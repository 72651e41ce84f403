#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// Scene files are drawn in pixels; the world is measured in units of this many pixels.
inline constexpr double kPixelsPerUnit = 64.0;

/// A scene-file point (pixels, y down from the map's top-left) in the world (units, y up from the
/// map's bottom-left corner).
inline glm::dvec2 mapToWorld(glm::dvec2 pixels, double mapHeightPixels) {
    return {pixels.x / kPixelsPerUnit, (mapHeightPixels - pixels.y) / kPixelsPerUnit};
}

/// An object as the map file places it: its origin (pixels, y down), size and clockwise rotation
/// in degrees about that origin. Tile objects have their origin at the bottom-left corner, all
/// others at the top-left.
struct MapObjectGeometry {
    glm::dvec2 origin{0.0};
    glm::dvec2 size{0.0};
    double rotation = 0.0;
    bool tileObject = false;
};

struct WorldPlacement {
    glm::vec2 position{0.0f}; ///< centre of the rectangle, after rotation
    glm::vec2 size{0.0f};
    float rotation = 0.0f;    ///< degrees counter-clockwise
};

WorldPlacement placeInWorld(const MapObjectGeometry& object, double mapHeightPixels);

} // namespace engine
