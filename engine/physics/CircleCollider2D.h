#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle centred on the object's origin (plus the offset).
class CircleCollider2D : public Collider {
public:
    /// Metres (> 0), before the object's scale. 0.5 when created.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
