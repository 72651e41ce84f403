#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A 2D affine map, p -> linear * p + translation. Units: metres.
struct Affine2 {
    glm::mat2 linear{1.0f};
    glm::vec2 translation{0.0f};

    glm::vec2 apply(glm::vec2 p) const { return linear * p + translation; }
    bool operator==(const Affine2&) const = default;
};

/// A rigid placement in the plane, what a physics body can take: position in metres, angle in
/// radians counter-clockwise.
struct Pose2 {
    glm::vec2 position{0.0f};
    float angle = 0.0f;

    bool operator==(const Pose2&) const = default;
};

/// One solid piece of a collider, in the space of the body that carries it.
struct ShapePart {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Circle;
    glm::vec2 center{0.0f}; ///< circle
    float radius = 0.0f;    ///< circle
    /// Polygon: convex, at most kMaxPolygonVertices, any winding. Chain: welded, counter-clockwise
    /// when it is a loop (solid inside).
    std::vector<glm::vec2> points;
    bool loop = false; ///< chain only
};

/// Shape building: pure functions from collider data and a placement to solver-ready parts.
/// Every function here refuses what the solver could not take (degenerate or oversized shapes)
/// rather than passing it on.
namespace shapes {

/// The solver's limit on polygon vertices.
inline bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline constexpr int kMaxPolygonVertices = 8;
/// Points closer than this are one point to the solver (a little above its 5 mm linear slop).
inline constexpr float kMinPointGap = 0.006f;
/// Smaller polygons have no usable area.
inline constexpr float kMinPolygonArea = 1e-5f;

/// The xy part of a 3D world matrix. Entries within float noise of 0 are made exactly 0, so that
/// quarter turns give exactly axis-aligned shapes.
Affine2 planarPart(const glm::mat4& world);
/// The rigid part of a planar map: its translation and the angle of its x axis (of its y axis
/// when it mirrors, so that a mirrored object keeps its upright angle).
Pose2 poseOf(const Affine2& world);
/// `frame`^-1 applied after `world`: places something given in world space in a body's space.
Affine2 relativeTo(const Pose2& frame, const Affine2& world);
/// Whether two placements agree within float noise (relative to their size).
bool nearlyEqual(const Affine2& a, const Affine2& b);

/// Why these points do not make a convex polygon the solver accepts, or nothing when they do.
std::optional<std::string> convexPolygonProblem(std::span<const glm::vec2> points);
/// Chain points with near-duplicates welded; a loop is turned counter-clockwise. Empty when
/// fewer than two (three for a loop) distinct points are left.
std::vector<glm::vec2> chainPoints(std::span<const glm::vec2> points, bool loop);

// Each append maps a shape given in collider space by `toBody` and appends its parts to `out`.
// A shape that the placement makes degenerate (a zero scale, say) appends nothing.
void appendCircle(const Affine2& toBody, glm::vec2 center, float radius, std::vector<ShapePart>& out);
void appendBox(const Affine2& toBody, glm::vec2 center, glm::vec2 size, std::vector<ShapePart>& out);
/// A capsule of overall `size` along its length axis (y when vertical): two end circles and the
/// box between them; a capsule no longer than it is wide is one circle.
void appendCapsule(const Affine2& toBody, glm::vec2 center, glm::vec2 size, bool vertical,
                   std::vector<ShapePart>& out);
void appendPolygon(const Affine2& toBody, glm::vec2 offset, std::span<const glm::vec2> points,
                   std::vector<ShapePart>& out);
void appendChain(const Affine2& toBody, glm::vec2 offset, std::span<const glm::vec2> points, bool loop,
                 std::vector<ShapePart>& out);

/// A contact normal within float noise of an axis, put exactly on it: Box2D normalises in float,
/// so two bodies level with each other can give 0.99999994 where the geometry says 1, and rules
/// that tell walls (|x| = 1) from ground would flip on rounding.
glm::vec2 snapToAxis(glm::vec2 normal);

} // namespace shapes
} // namespace engine
