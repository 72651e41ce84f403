#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "characters/ContactRules.h"
#include "characters/touchButton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/Bursts.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Rigidbody2D;
class SoundSource;
struct Collision;
} // namespace engine

namespace game {

/// How the fire and the ice character differ; everything else they do alike.
struct CharacterRules {
    const char* hazardTag;     ///< trigger tag that kills besides "black" ("watter" / "Fire")
    float snowSpeed;           ///< default walking speed on "snow" and "freeze"
    bool drivenWhenFire;       ///< takes the shared buttons while InputManager::fire is this value
    bool boxRuleOnBegin;       ///< standing on a "box" is noticed on contact begin (else on persist)
    bool endsLevel;            ///< its death and victory completions stop time (and show the popup)
    const char* idleState;     ///< the whole-body animator's idle state
    Burst deathBurst;          ///< thrown out as it dies
};

/// A player character: walks along the surface it last landed on, jumps, rides what it stands on,
/// dies in its hazards and can be revived. FireController and IceController are the two kinds.
///
/// The feel is level data: `playerSpeed`, `snowSpeed`, `jumpSpeed` and `gravityScale` may be set
/// per character in the scene file. What the defaults give a level designer, in tiles and seconds,
/// is in docs/characters-and-levels.md.
class PlayerCharacter : public engine::Component {
public:
    /// Walking moves by the smoothed frame time in each of 50 physics steps a second, so at 60
    /// frames a character covers 5/6 of its speed a second: 4 units, a screen in 5 seconds.
    static constexpr float kWalkSpeed = 4.8f;
    static constexpr float kJumpSpeed = 7.0f;
    static constexpr float kGravityScale = 1.75f;

    engine::Ref<engine::SoundSource> audioJump;
    engine::Ref<engine::SoundSource> audioDie;
    float playerSpeed = kWalkSpeed; ///< walking speed; back to the level's value when snow ends
    engine::Ref<engine::Animator> animHead;
    bool ground = false;
    engine::Ref<engine::Rigidbody2D> rb;
    bool faceRight = false;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> sang;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> Go; ///< an interface object that reviving hides
    engine::Ref<touchButton> btnA;
    engine::Ref<touchButton> btnD;
    engine::Ref<touchButton> btnW;
    glm::vec2 MoveDirection{0.0f, 0.0f};
    bool jumped = false;
    engine::Ref<engine::GameObject> ObjCan; ///< the blocking object: walking towards it is refused
    glm::vec2 move{0.0f, 0.0f};
    engine::Ref<engine::Collider> col;
    glm::vec3 hs{0.0f}; ///< the revive point
    float snowSpeed = 0.0f;              ///< walking speed on "snow" and "freeze"
    float jumpSpeed = kJumpSpeed;        ///< upward speed a jump starts with, units per second
    float gravityScale = kGravityScale;  ///< the body's share of the world's gravity

    /// The shared buttons and play keys drive this character now.
    bool hasControls() const;
    /// It has the controls and may walk: alive, and the level not yet won.
    bool inControl() { return hasControls() && canMoveFlag(); }

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    bool onAnimationEvent(const std::string& name) override;

    /// Revive at the revive point; bound to the interface's revive control.
    void hoisinh();
    void pDie();
    void pVic();

protected:
    explicit PlayerCharacter(const CharacterRules& rules) : snowSpeed(rules.snowSpeed), rules_(rules) {}
    virtual bool& canMoveFlag() = 0;
    virtual bool& canJumpFlag() = 0;
    /// The parts that only the fire character has; empty links for the ice character.
    virtual engine::Animator* bodyAnimator() { return nullptr; }
    virtual engine::GameObject* bodyPart() { return nullptr; }
    virtual engine::GameObject* victoryPopup() { return nullptr; }

private:
    void setRun(bool running);
    void setJumpFlags(bool up, bool down);
    void flip();
    void jump();
    void land(engine::GameObject& other, glm::vec2 normal);
    void react(ContactOutcome outcome, engine::GameObject& other, glm::vec2 normal);
    void leaveParent();
    void snowContact(const std::string& tag);
    void standOnBox(const engine::Collision& collision);
    void deathSequence();
    void showParts(bool visible);
    ContactSample sample(const engine::Collision& collision) const;

    const CharacterRules& rules_;
    float walkSpeed_ = kWalkSpeed; ///< playerSpeed as the level set it, for after the snow
};

} // namespace game
