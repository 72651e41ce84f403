#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/Joint2D.h"

namespace engine {

template <class T>
class Fields;

/// A rail (a prismatic joint): the origin of `body` runs along a straight line through the joint
/// object's world position, in the direction `axis` (in the joint object's space, so turning the
/// joint object turns the rail), and the body keeps the turn it had when the joint was made.
///
/// The translation is how far the body's origin lies along the axis from the joint object's
/// position, in metres: a body placed 1 m along the rail starts at 1. Place a body inside its
/// limits: one outside is pulled in at once.
///
/// The motor drives the body along the rail towards `motorSpeed` with at most `maxMotorForce`.
/// A motor at speed 0 is friction: the body stays where it is left unless pushed harder.
class SliderJoint2D : public Joint2D {
public:
    glm::vec2 axis{1.0f, 0.0f}; ///< not zero; its length does not count
    bool useLimits = false;
    float lowerTranslation = 0.0f; ///< metres, <= upperTranslation
    float upperTranslation = 0.0f;
    bool useMotor = false;
    float motorSpeed = 0.0f;    ///< metres per second along the axis
    float maxMotorForce = 0.0f; ///< newtons (>= 0)

    static void describe(Fields<SliderJoint2D>& f);

    /// The translation (see above); while the joint is not made, read from the transforms.
    float translation() const;
    /// Metres per second along the axis; 0 while the joint is not made.
    float speed() const;
};

} // namespace engine
