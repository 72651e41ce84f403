#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// A closed polygon: its points in order, the last joined back to the first.
using Outline = std::vector<glm::dvec2>;

/// The boundary of the union of `polygons`, as closed loops with the solid on the left of each
/// (outer loops counter-clockwise in a y-up frame, holes clockwise) and collinear points merged:
/// a block of square tiles gives one four-point loop. The polygons must be simple and must not
/// overlap in area (tile shapes: they may share edges, parts of edges and corners, in either
/// winding). Points are snapped to a grid of 1/`quantum` first, so that shared edges meet exactly;
/// points of a loop closer than `minSpacing` merge (chain shapes refuse such points).
std::vector<Outline> traceOutlines(const std::vector<Outline>& polygons, double quantum = 16.0,
                                   double minSpacing = 0.5);

} // namespace engine

namespace engine {

/// An outline cut for the characters' contact rules: its exactly vertical edges become walls of
/// their own (a wall is told apart by the position of its object), the rest stays joined in
/// open lines. An outline without a vertical edge stays one closed loop.
struct TerrainPieces {
    std::vector<Outline> loops;     ///< closed, as traced
    std::vector<Outline> surfaces;  ///< open lines: floors, slopes and ceilings between walls
    std::vector<Outline> walls;     ///< two points each, bottom first
};

TerrainPieces splitWalls(const std::vector<Outline>& outlines);

} // namespace engine
