/*
 * Turns keyboard state into walking and jumping for a test body. Update records the walk direction
 * and starts jumps; fixedUpdate then moves the transform directly along that direction. The
 * collision callbacks feed contacts back: a wall is remembered in ObjCan, and a landing sets the
 * ground flag, the parent and the contact normal that later steps walk by.
 */
#include "characters/moveTestObj.h"

#include "characters/ContactSampling.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void moveTestObj::awake() { rb2d = engine::refTo(gameObject().getComponent<engine::Rigidbody2D>()); }

void moveTestObj::update() {
    const engine::Input& input = engine().input();
    if (input.getKey("Left")) {
        move = {-1.0f, 0.0f};
    } else if (input.getKey("Right")) {
        move = {1.0f, 0.0f};
    } else {
        move = {0.0f, 0.0f};
    }
    // A jump needs a new key press: holding space jumps once.
    if (input.getKeyDown("Space") && isGround) {
        isGround = false;
        // Walking moves the transform and not the body, so the jump sets the horizontal velocity
        // to zero.
        if (rb2d) rb2d->setVelocity({0.0f, kJumpSpeed});
    }
}

void moveTestObj::fixedUpdate() {
    const float m = move.x;
    if (m == 0.0f) return;
    if (engine::GameObject* wall = ObjCan.get()) {
        // A refused step returns before the reset below, so the wall stays remembered and keeps
        // blocking this direction.
        if (walkRefused(m, wall->transform().position().x, transform().position().x)) return;
    }
    const glm::vec3 velocity = walkVelocity(m, isGround, directionMove, kSpeed);
    transform().setPosition(transform().position() + velocity * engine::Time::kMoveTimePerStep);
    // Forgotten after each step taken: a wall still touching must be reported again by a collision
    // callback to block the next one.
    ObjCan.reset();
}

void moveTestObj::land(engine::GameObject& other, glm::vec2 normal) {
    isGround = true;
    transform().setParent(&other.transform(), true);
    directionMove = normal;
}

void moveTestObj::react(ContactOutcome outcome, const engine::Collision& collision, glm::vec2 normal) {
    switch (outcome) {
    case ContactOutcome::Wall: ObjCan = collision.gameObject->ref(); break;
    case ContactOutcome::Land: land(*collision.gameObject, normal); break;
    case ContactOutcome::Nothing: break;
    }
}

// Tags play no part for the test body; only contacts with a collision response count.
void moveTestObj::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.enabled) return;
    const ContactSample s = sampleContact(collision, transform().position().y, rb2d ? rb2d->velocity().y : 0.0f);
    react(classifyBegin(s), collision, s.normal);
}

void moveTestObj::onCollisionStay(const engine::Collision& collision) {
    if (!collision.enabled) return;
    const ContactSample s = sampleContact(collision, transform().position().y, rb2d ? rb2d->velocity().y : 0.0f);
    react(classifyPersistTestBody(s), collision, s.normal);
}

void moveTestObj::onCollisionExit(const engine::Collision& collision) {
    // Leaving some other object must not clear the remembered wall.
    if (ObjCan.get() == collision.gameObject) ObjCan.reset();
}

} // namespace game
