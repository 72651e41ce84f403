#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule (a box with round ends) centred on the object's origin (plus the offset). `size` is
/// the whole capsule, ends included: a vertical 1 x 2 capsule has end circles of radius 0.5 whose
/// centres are 1 m apart. A capsule no longer than it is wide is a circle.
class CapsuleCollider2D : public Collider {
public:
    enum class Direction { Vertical, Horizontal };

    /// Width and height in the object's space, metres (> 0). 0.5 x 1 when created.
    glm::vec2 size() const { return size_; }
    /// Rebuilds the capsule, also while it is in the world.
    void setSize(glm::vec2 size);
    /// The axis along which the capsule is long. Vertical when created.
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

protected:
    void buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const override;

private:
    glm::vec2 size_{0.5f, 1.0f};
    Direction direction_ = Direction::Vertical;
};

} // namespace engine
