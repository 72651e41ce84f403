#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A line of segments through points in the object's space (plus the offset), for terrain. An
/// open line is solid from both sides; a loop is a closed outline, solid from outside (either
/// winding). Bodies slide smoothly over the joints between segments. It has no shape until it is
/// given at least two points (three for a loop).
class EdgeCollider2D : public Collider {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    /// Points closer than shapes::kMinPointGap to the previous one are dropped. Logs an error
    /// when too few distinct finite points are left; the points are kept either way.
    void setPoints(std::vector<glm::vec2> points);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

protected:
    void buildShape(const Affine2& toBody, std::vector<ShapePart>& out) const override;

private:
    void checkPoints() const;

    std::vector<glm::vec2> points_;
    bool loop_ = false;
};

} // namespace engine
