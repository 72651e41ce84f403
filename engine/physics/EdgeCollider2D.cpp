/*
 * Keeps a line of points, open or closed, and builds a chain shape from it. Both setters store
 * first, then check and rebuild, so bad points are reported but not refused.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void EdgeCollider2D::setPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    checkPoints();
    shapeChanged();
}

void EdgeCollider2D::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    checkPoints();
    shapeChanged();
}

void EdgeCollider2D::checkPoints() const {
    // An empty list is accepted silently and gives no shape.
    if (points_.empty()) return;
    const bool allFinite = std::all_of(points_.begin(), points_.end(),
                                       [](glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (!allFinite) reportBadValue("edge", "points that are not finite numbers are left out");
    // Depends on loop_ too, which is why setLoop checks again: two distinct points pass as a line
    // but fail as a loop.
    if (shapes::chainPoints(points_, loop_).empty()) {
        reportBadValue("edge", loop_ ? "a loop needs at least 3 distinct finite points; it has no shape"
                                     : "a line needs at least 2 distinct finite points; it has no shape");
    }
}

void EdgeCollider2D::buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const {
    if (!points_.empty()) shapes::appendChain(toBody, offset(), points_, loop_, out);
}

} // namespace engine
