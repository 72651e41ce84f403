#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A convex polygon of at most shapes::kMaxPolygonVertices points, in the object's space (plus
/// the offset), in either winding. It has no shape until it is given valid points.
class PolygonCollider2D : public Collider {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    /// Takes the points when they make a convex polygon the solver accepts; otherwise logs why,
    /// keeps the previous points and returns false.
    bool setPoints(std::vector<glm::vec2> points);

protected:
    void buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const override;

private:
    std::vector<glm::vec2> points_;
};

} // namespace engine
