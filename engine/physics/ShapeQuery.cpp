/*
 * Answers ray and point queries straight from a scene's objects, without a physics world.
 * forEachQueried filters the colliders and asks each for its world-space parts; the callbacks test
 * those parts with rayPart or contains and record a collider at most once, however many parts
 * match. Results hold plain pointers to colliders the scene's objects own, so they must not
 * outlive them.
 */
#include "engine/physics/ShapeQuery.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

namespace {

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool contains(const ShapePart& part, glm::vec2 p) {
    switch (part.kind) {
    case ShapePart::Kind::Circle: return glm::distance(p, part.center) <= part.radius;
    case ShapePart::Kind::Polygon: {
        // Convex, either winding: inside when on the same side of every edge.
        float sign = 0.0f;
        const std::size_t n = part.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const float side = cross(part.points[(i + 1) % n] - part.points[i], p - part.points[i]);
            // On the line of this edge; the other edges decide, so boundary points count as
            // inside.
            if (side == 0.0f) continue;
            if (sign == 0.0f) sign = side;
            else if ((side > 0.0f) != (sign > 0.0f)) return false;
        }
        return true;
    }
    case ShapePart::Kind::Chain: return false;
    }
    return false;
}

/// The distance along the unit ray to the segment, when it meets it.
std::optional<float> raySegment(glm::vec2 origin, glm::vec2 dir, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 edge = b - a;
    const float denominator = cross(dir, edge);
    if (std::abs(denominator) < 1e-12f) return std::nullopt; // parallel
    const glm::vec2 toA = a - origin;
    // Solves origin + t * dir = a + u * edge; crossing with edge removes u, crossing with dir
    // removes t. From (0, 0) along (1, 0) to the segment (2, -1)-(2, 3): the denominator is 4, t =
    // 8 / 4 = 2 and u = 1 / 4.
    const float t = cross(toA, edge) / denominator;
    const float u = cross(toA, dir) / denominator;
    if (t < 0.0f || u < 0.0f || u > 1.0f) return std::nullopt;
    return t;
}

std::optional<float> rayCircle(glm::vec2 origin, glm::vec2 dir, glm::vec2 centre, float radius) {
    const glm::vec2 toCentre = centre - origin;
    const float along = glm::dot(toCentre, dir);
    const float across2 = glm::dot(toCentre, toCentre) - along * along;
    const float r2 = radius * radius;
    if (across2 > r2) return std::nullopt;
    // Steps back from the point nearest the centre to where the ray enters, which needs a unit
    // dir. From (0, 0) along (1, 0), centre (5, 3), radius 5: along is 5, the squared offset 9, so
    // t = 5 - 4 = 1.
    const float t = along - std::sqrt(r2 - across2);
    if (t < 0.0f) return std::nullopt;
    return t;
}

std::optional<float> rayPart(const ShapePart& part, glm::vec2 origin, glm::vec2 dir) {
    // Has to come first: rayCircle returns nothing for an origin well inside, and the edge tests
    // would report the exit point instead of 0.
    if (contains(part, origin)) return 0.0f;
    std::optional<float> best;
    auto keep = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    if (part.kind == ShapePart::Kind::Circle) return rayCircle(origin, dir, part.center, part.radius);
    const std::size_t n = part.points.size();
    const bool closed = part.kind == ShapePart::Kind::Polygon || part.loop;
    // An open chain of 4 points tests 3 segments; a closed outline tests 4, the last wrapping to
    // point 0.
    for (std::size_t i = 0; i + 1 < n || (closed && i < n); ++i) {
        keep(raySegment(origin, dir, part.points[i], part.points[(i + 1) % n]));
    }
    return best;
}

/// Calls `visit(collider, parts)` for every collider the physics' ray query would consider.
template <class Visit>
void forEachQueried(const Scene& scene, Visit&& visit) {
    // One buffer is reused for every collider, so a visitor must not keep a reference to the
    // parts.
    std::vector<ShapePart> parts;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->destroyed() || object->layer() == layers::kIgnoreRaycast) continue;
        for (const auto& component : object->components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !collider->enabled()) continue;
            parts.clear();
            collider->worldShape(parts);
            visit(*collider, parts);
        }
    }
}

} // namespace

std::vector<ShapeHit> raycastShapes(const Scene& scene, glm::vec2 origin, glm::vec2 direction, float maxDistance) {
    std::vector<ShapeHit> hits;
    const float length = glm::length(direction);
    // Also keeps the division below from dividing by zero.
    if (!std::isfinite(length) || length == 0.0f || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return hits;
    // With a unit direction, t is in metres and can be compared with maxDistance.
    const glm::vec2 dir = direction / length;
    forEachQueried(scene, [&](const Collider& collider, const std::vector<ShapePart>& parts) {
        std::optional<float> nearest;
        for (const ShapePart& part : parts) {
            const std::optional<float> t = rayPart(part, origin, dir);
            if (t && (!nearest || *t < *nearest)) nearest = t;
        }
        if (nearest && *nearest <= maxDistance) hits.push_back({&collider, origin + dir * *nearest, *nearest});
    });
    // A stable sort keeps equal distances in scene order, so results are repeatable.
    std::stable_sort(hits.begin(), hits.end(), [](const ShapeHit& a, const ShapeHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<const Collider*> collidersAt(const Scene& scene, glm::vec2 point) {
    std::vector<const Collider*> found;
    forEachQueried(scene, [&](const Collider& collider, const std::vector<ShapePart>& parts) {
        // Chains contain no point, so a collider made only of edge lines is not found here.
        if (std::any_of(parts.begin(), parts.end(), [&](const ShapePart& p) { return contains(p, point); })) {
            found.push_back(&collider);
        }
    });
    return found;
}

} // namespace engine
