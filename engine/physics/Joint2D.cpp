/*
 * Passes a joint to the physics world and back; having a record is not enough to be connected,
 * `made` must be set too.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Joint2D::connected() const { return record_ && record_->made; }

void Joint2D::onEnable() { engine().physics().addJoint(*this); }

void Joint2D::onDisable() { engine().physics().removeJoint(*this); }

} // namespace engine
