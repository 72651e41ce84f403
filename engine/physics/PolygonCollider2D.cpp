/*
 * Checks polygon corners before storing them, so a refused list returns false and leaves the
 * stored points alone; the placed corners are checked again when buildShape passes them to
 * appendPolygon.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

bool PolygonCollider2D::setPoints(std::vector<glm::vec2> points) {
    if (const auto problem = shapes::convexPolygonProblem(points)) {
        reportBadValue("polygon", "the points are refused: the polygon " + *problem);
        return false;
    }
    points_ = std::move(points);
    shapeChanged();
    return true;
}

void PolygonCollider2D::buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const {
    if (!points_.empty()) shapes::appendPolygon(toBody, offset(), points_, out);
}

} // namespace engine
