/*
 * Keeps a capsule's size and direction and builds its shape from them, the direction passed as a
 * vertical-or-not flag. A bad size is reported before size_ is touched.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::setSize(glm::vec2 size) {
    if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f)) {
        reportBadValue("capsule size", "width and height must be finite and above 0");
        return;
    }
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(Direction direction) {
    // Setting the same direction again does not trigger shapeChanged().
    if (direction == direction_) return;
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider2D::buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const {
    shapes::appendCapsule(toBody, offset(), size_, direction_ == Direction::Vertical, out);
}

} // namespace engine
