#pragma once

namespace engine {

/// Makes the joints placeable in scene files: the component classes "HingeJoint2D" and
/// "SliderJoint2D" (their fields as properties), and the prefabs "Hinge" and "Rail", an object
/// (a point, say) placed where the joint acts that carries one joint. Idempotent.
///
///     Hinge at the pivot:  body = the hinged object, useLimits, lowerAngle, upperAngle, useMotor,
///                          motorSpeed, maxMotorTorque, connectedBody (empty: the world)
///     Rail at its origin:  body, axis (default (1, 0), turned with the object), useLimits,
///                          lowerTranslation, upperTranslation, useMotor, motorSpeed, maxMotorForce
void registerJointPrefabs();

} // namespace engine
