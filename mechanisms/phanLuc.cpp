#include "mechanisms/phanLuc.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

float phanLuc::liftTime() { return engine::Time::kMoveTimePerStep; }

void phanLuc::lift(engine::Collider& other) {
    // A body already touching a ceiling is lifted no further: the lift moves it by hand, and the
    // solver could not push it back out of what it was pressed into.
    const engine::Rigidbody2D* body = other.attachedRigidbody();
    if (body && body->blockedToward({0.0f, 1.0f})) return;
    engine::Transform& t = other.transform();
    t.setPosition(t.position() + glm::vec3(0.0f, kPush, 0.0f) * liftTime());
}

void phanLuc::onTriggerEnter(engine::Collider& other) { lift(other); }
void phanLuc::onTriggerStay(engine::Collider& other) { lift(other); }

} // namespace game
