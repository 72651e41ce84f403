/*
 * Keeps a box's size and passes it, with the collider's offset, to the shape builder.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::setSize(glm::vec2 size) {
    // Infinity would pass the above-0 tests, so finiteness is checked too.
    if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f)) {
        reportBadValue("box size", "width and height must be finite and above 0");
        return;
    }
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const {
    shapes::appendBox(toBody, offset(), size_, out);
}

} // namespace engine
