/*
 * Checks a circle's radius and builds its shape from it; a refused radius leaves the old one in
 * place and triggers no rebuild.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (!(std::isfinite(radius) && radius > 0.0f)) {
        reportBadValue("circle radius", "must be finite and above 0");
        return;
    }
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const {
    shapes::appendCircle(toBody, offset(), radius_, out);
}

} // namespace engine
