#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle centred on the object's origin (plus the offset).
class BoxCollider2D : public Collider {
public:
    /// Width and height in the object's space, metres (> 0). 1 x 1 when created.
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);

protected:
    void buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const override;

private:
    glm::vec2 size_{1.0f, 1.0f};
};

} // namespace engine
