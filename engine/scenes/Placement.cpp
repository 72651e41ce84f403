#include "engine/scenes/Placement.h"

#include <cmath>
#include <numbers>

namespace engine {

WorldPlacement placeInWorld(const MapObjectGeometry& object, double mapHeightPixels) {
    // The centre, from the origin, in the map's y-down pixels before rotation.
    const glm::dvec2 half = object.size * 0.5;
    const glm::dvec2 toCentre = object.tileObject ? glm::dvec2(half.x, -half.y) : half;
    // Clockwise on a y-down screen is the ordinary rotation formula in y-down coordinates.
    const double r = object.rotation * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    const glm::dvec2 centre = object.origin + glm::dvec2(c * toCentre.x - s * toCentre.y, s * toCentre.x + c * toCentre.y);
    WorldPlacement out;
    out.position = glm::vec2(mapToWorld(centre, mapHeightPixels));
    out.size = glm::vec2(object.size / kPixelsPerUnit);
    out.rotation = static_cast<float>(-object.rotation);
    return out;
}

} // namespace engine
