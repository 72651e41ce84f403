#pragma once

#include <glm/vec2.hpp>

#include "characters/ContactRules.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
struct Collision;
} // namespace engine

namespace game {

/// A keyboard-driven body for trying out level pieces: arrows walk (along the ground, stopped by
/// walls), space jumps; it rides what it lands on and keeps riding it in the air.
class moveTestObj : public engine::Component {
public:
    static constexpr float kSpeed = 2.0f;
    static constexpr float kJumpSpeed = 8.0f;

    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::GameObject> ObjCan;
    bool isGround = false;
    glm::vec2 move{0.0f, 0.0f};
    glm::vec2 directionMove{0.0f, 0.0f};

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

private:
    void land(engine::GameObject& other, glm::vec2 normal);
    void react(ContactOutcome outcome, const engine::Collision& collision, glm::vec2 normal);
};

} // namespace game
