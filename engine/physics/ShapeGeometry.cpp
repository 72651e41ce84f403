/*
 * Turns collider data and a placement into ShapePart lists in body space. A world matrix is
 * flattened by planarPart, its rigid part is taken by poseOf, and relativeTo expresses other
 * placements in that frame. The append functions map the shape first and validate afterwards, so
 * size limits apply to the placed shape in metres. Circles and polygons pass through pushCircle
 * and pushPolygon, chains through chainPoints; a refused part leaves the output list as it was.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine::shapes {

namespace {

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. The unit square
// from (0, 0) counter-clockwise sums to 2 and gives 1.
float signedArea(std::span<const glm::vec2> points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        twice += cross(points[i], points[(i + 1) % points.size()]);
    }
    return 0.5f * twice;
}

void pushCircle(glm::vec2 center, float radius, std::vector<ShapePart>& out) {
    if (!finite(center) || !std::isfinite(radius) || radius < 0.5f * kMinPointGap) return;
    ShapePart part;
    part.kind = ShapePart::Kind::Circle;
    part.center = center;
    part.radius = radius;
    out.push_back(std::move(part));
}

void pushPolygon(std::vector<glm::vec2> points, std::vector<ShapePart>& out) {
    if (convexPolygonProblem(points)) return;
    ShapePart part;
    part.kind = ShapePart::Kind::Polygon;
    part.points = std::move(points);
    out.push_back(std::move(part));
}

} // namespace

Affine2 planarPart(const glm::mat4& world) {
    Affine2 a;
    a.linear = glm::mat2(glm::vec2(world[0]), glm::vec2(world[1]));
    a.translation = glm::vec2(world[3]);
    const float size = std::max(glm::length(a.linear[0]), glm::length(a.linear[1]));
    // The limit is relative to the longer axis, so it works at any scale. At scale 1 a quarter
    // turn leaves about 4e-8 where the cosine should be 0, well under 1e-6.
    const float noise = 1e-6f * size;
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            if (std::abs(a.linear[c][r]) < noise) a.linear[c][r] = 0.0f;
        }
    }
    return a;
}

Pose2 poseOf(const Affine2& world) {
    const glm::vec2 x = world.linear[0];
    const glm::vec2 y = world.linear[1];
    const bool mirrors = glm::determinant(world.linear) < 0.0f;
    // Mirroring in x turns the x axis to (-1, 0), which would read as half a turn; the y axis is
    // still (0, 1) and gives angle 0.
    const float angle = mirrors ? std::atan2(-y.x, y.y) : std::atan2(x.y, x.x);
    return {world.translation, angle};
}

Affine2 relativeTo(const Pose2& frame, const Affine2& world) {
    const float c = std::cos(frame.angle);
    const float s = std::sin(frame.angle);
    // glm takes columns, so these two make the rotation by -angle. For a quarter turn, (0, 1) maps
    // back to (1, 0).
    const glm::mat2 inverseRotation(glm::vec2(c, -s), glm::vec2(s, c));
    return {inverseRotation * world.linear, inverseRotation * (world.translation - frame.position)};
}

bool nearlyEqual(const Affine2& a, const Affine2& b) {
    constexpr float kTolerance = 1e-5f;
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            if (std::abs(a.linear[c][r] - b.linear[c][r]) > kTolerance) return false;
        }
    }
    // Float error grows with distance from the origin, so the allowance does too: at 99 m it is
    // 100 * 1e-5 = 0.001 m.
    const float reach = 1.0f + std::max(glm::length(a.translation), glm::length(b.translation));
    return glm::length(a.translation - b.translation) <= kTolerance * reach;
}

std::optional<std::string> convexPolygonProblem(std::span<const glm::vec2> points) {
    const std::size_t n = points.size();
    if (n < 3) return "needs at least 3 points, has " + std::to_string(n);
    if (n > static_cast<std::size_t>(kMaxPolygonVertices)) {
        return "has " + std::to_string(n) + " points, at most " + std::to_string(kMaxPolygonVertices) +
               " are allowed";
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!finite(points[i])) return "point " + std::to_string(i) + " is not a finite number";
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Compares all pairs, not just neighbours; the vertex limit above keeps this to 28 pairs
        // at most.
        for (std::size_t j = i + 1; j < n; ++j) {
            if (glm::distance(points[i], points[j]) < kMinPointGap) {
                return "points " + std::to_string(i) + " and " + std::to_string(j) + " are closer than " +
                       std::to_string(kMinPointGap) + " m";
            }
        }
    }
    const float area = signedArea(points);
    if (std::abs(area) < kMinPolygonArea) return "has no area (its points lie on one line)";
    // Convex and simple: every point lies on the inner side of every edge (or on its line).
    const float side = area > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 edge = points[(i + 1) % n] - a;
        for (std::size_t k = 0; k < n; ++k) {
            const glm::vec2 to = points[k] - a;
            // Scaling by both lengths makes the tolerance a sine of the angle, independent of
            // polygon size. In (0, 0), (2, 0), (2, 2), (1, 0.5) the dent shows at edge 2, where
            // point 0 gives a cross product of -1. An edge's own end points give about 0 and pass.
            if (side * cross(edge, to) < -1e-6f * glm::length(edge) * glm::length(to)) {
                return "is not convex (point " + std::to_string(k) + " lies outside edge " + std::to_string(i) + ")";
            }
        }
    }
    return std::nullopt;
}

std::vector<glm::vec2> chainPoints(std::span<const glm::vec2> points, bool loop) {
    std::vector<glm::vec2> kept;
    kept.reserve(points.size());
    for (glm::vec2 p : points) {
        if (!finite(p)) continue;
        // Measured from the last kept point, not the previous input, so closely spaced points
        // don't all vanish: of x = 0, 0.004 and 0.008 the first and last stay.
        if (kept.empty() || glm::distance(kept.back(), p) >= kMinPointGap) kept.push_back(p);
    }
    if (loop) {
        while (kept.size() > 1 && glm::distance(kept.back(), kept.front()) < kMinPointGap) kept.pop_back();
    }
    if (kept.size() < (loop ? 3u : 2u)) return {};
    // Only loops are turned; an open chain keeps the direction it was given in.
    if (loop && signedArea(kept) < 0.0f) std::reverse(kept.begin(), kept.end());
    return kept;
}

void appendCircle(const Affine2& toBody, glm::vec2 center, float radius, std::vector<ShapePart>& out) {
    // A circle must stay a circle, so uneven scale takes the larger factor: radius 0.5 under scale
    // (2, 1) becomes 1.
    const float scale = std::max(glm::length(toBody.linear[0]), glm::length(toBody.linear[1]));
    pushCircle(toBody.apply(center), std::abs(radius) * scale, out);
}

void appendBox(const Affine2& toBody, glm::vec2 center, glm::vec2 size, std::vector<ShapePart>& out) {
    const glm::vec2 h = 0.5f * glm::abs(size);
    pushPolygon({toBody.apply(center + glm::vec2(-h.x, -h.y)), toBody.apply(center + glm::vec2(h.x, -h.y)),
                 toBody.apply(center + glm::vec2(h.x, h.y)), toBody.apply(center + glm::vec2(-h.x, h.y))},
                out);
}

void appendCapsule(const Affine2& toBody, glm::vec2 center, glm::vec2 size, bool vertical,
                   std::vector<ShapePart>& out) {
    // Length and width are scaled separately along their own mapped axes, so the ends stay round
    // under uneven scale. A vertical size of (1, 2) unscaled gives radius 0.5 and half 0.5:
    // circles at y = -0.5 and 0.5 with a 1 by 1 box between.
    const glm::vec2 axis = toBody.linear * (vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f));
    const glm::vec2 across = toBody.linear * (vertical ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f));
    const float length = std::abs(vertical ? size.y : size.x) * glm::length(axis);
    const float width = std::abs(vertical ? size.x : size.y) * glm::length(across);
    const float radius = 0.5f * width;
    const float half = 0.5f * length - radius;
    const glm::vec2 c = toBody.apply(center);
    // Negative when the capsule is wider than long; the circle then takes its radius from the
    // width.
    if (half < kMinPointGap) {
        pushCircle(c, radius, out);
        return;
    }
    if (radius < 0.5f * kMinPointGap) return;
    // The length is above zero here because half passed the gap check, so normalising is defined.
    const glm::vec2 dir = glm::normalize(axis);
    const glm::vec2 normal(-dir.y, dir.x);
    const glm::vec2 a = c - dir * half;
    const glm::vec2 b = c + dir * half;
    pushCircle(a, radius, out);
    pushCircle(b, radius, out);
    pushPolygon({a - normal * radius, b - normal * radius, b + normal * radius, a + normal * radius}, out);
}

void appendPolygon(const Affine2& toBody, glm::vec2 offset, std::span<const glm::vec2> points,
                   std::vector<ShapePart>& out) {
    std::vector<glm::vec2> mapped;
    mapped.reserve(points.size());
    for (glm::vec2 p : points) mapped.push_back(toBody.apply(offset + p));
    pushPolygon(std::move(mapped), out);
}

void appendChain(const Affine2& toBody, glm::vec2 offset, std::span<const glm::vec2> points, bool loop,
                 std::vector<ShapePart>& out) {
    std::vector<glm::vec2> mapped;
    mapped.reserve(points.size());
    for (glm::vec2 p : points) mapped.push_back(toBody.apply(offset + p));
    // Welding follows the mapping because the gap is in placed metres: points 0.1 apart at scale
    // 0.05 end up 0.005 apart and merge.
    std::vector<glm::vec2> chain = chainPoints(mapped, loop);
    if (chain.empty()) return;
    ShapePart part;
    part.kind = ShapePart::Kind::Chain;
    part.points = std::move(chain);
    part.loop = loop;
    out.push_back(std::move(part));
}

glm::vec2 snapToAxis(glm::vec2 n) {
    constexpr float kNoise = 1e-5f;
    // Both components must be near the axis, so a zero or unnormalised vector comes back
    // unchanged.
    if (std::abs(n.y) < kNoise && std::abs(std::abs(n.x) - 1.0f) < kNoise) return {n.x < 0.0f ? -1.0f : 1.0f, 0.0f};
    if (std::abs(n.x) < kNoise && std::abs(std::abs(n.y) - 1.0f) < kNoise) return {0.0f, n.y < 0.0f ? -1.0f : 1.0f};
    return n;
}

} // namespace engine::shapes
