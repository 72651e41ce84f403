#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float /*dt*/) {}

} // namespace engine
