#include "mechanisms/phanLuc.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

float phanLuc::liftTime() { return engine::Time::kMoveTimePerStep; }

void phanLuc::lift(engine::Collider& other) {
    engine::Transform& t = other.transform();
    t.setPosition(t.position() + glm::vec3(0.0f, kPush, 0.0f) * liftTime());
}

void phanLuc::onTriggerEnter(engine::Collider& other) { lift(other); }
void phanLuc::onTriggerStay(engine::Collider& other) { lift(other); }

} // namespace game
