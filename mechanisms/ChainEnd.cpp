/*
 * Pins an object to the lower end of a chain's sprite, recomputing the spot from the sprite's
 * current length at start, in each update and in each physics step.
 */
#include "mechanisms/ChainEnd.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ChainEnd::start() {
    body_ = engine::refTo(gameObject().getComponent<engine::Rigidbody2D>());
    follow();
}

void ChainEnd::fixedUpdate() {
    if (body_) body_->setVelocity({0.0f, 0.0f});
    follow();
}

void ChainEnd::update() { follow(); }

void ChainEnd::follow() {
    const engine::SpriteRenderer* sprite = links.get();
    if (!sprite) return;
    const engine::Transform& chain = sprite->transform();
    // The offset is in the chain's own space, so a turned or scaled chain carries its end along.
    const glm::vec3 end = chain.transformPoint({0.0f, -sprite->size.y, 0.0f});
    if (end != transform().position()) transform().setPosition(end);
}

} // namespace game
