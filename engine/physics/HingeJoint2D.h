#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

template <class T>
class Fields;

/// A hinge (a revolute joint): `body` turns about the joint object's world position, which stays
/// fixed in the world (or on `connectedBody`).
///
/// Angles are the body's turn relative to the connected body, or its own world turn when held to
/// the world, in degrees counter-clockwise: a body placed upright is at 0 whatever its hinge's
/// limits, and a body placed turned by 30° starts at 30. Place a body inside its limits: one
/// outside is pulled in at once.
///
/// The motor drives the turn towards `motorSpeed` with at most `maxMotorTorque`. A motor at speed
/// 0 is friction: the body stays where it is left unless pushed harder than that torque (a lever
/// that stays where a character leaves it).
class HingeJoint2D : public Joint2D {
public:
    bool useLimits = false;
    float lowerAngle = 0.0f; ///< degrees, <= upperAngle
    float upperAngle = 0.0f; ///< degrees
    bool useMotor = false;
    float motorSpeed = 0.0f;     ///< degrees per second, counter-clockwise
    float maxMotorTorque = 0.0f; ///< N·m (>= 0)

    static void describe(Fields<HingeJoint2D>& f);

    /// The body's turn in degrees (see above); while the joint is not made, read from the transforms.
    float angle() const;
    /// Degrees per second; 0 while the joint is not made.
    float angularSpeed() const;
};

} // namespace engine
