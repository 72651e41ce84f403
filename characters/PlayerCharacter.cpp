/*
 * Moves a player character and takes it through death, victory and revival. update() turns buttons
 * and keys into move and starts jumps, and fixedUpdate() turns move into a change of position. The
 * contact callbacks maintain ground, MoveDirection, ObjCan and hs, which walking, jumping and
 * reviving read. A hazard trigger starts the death sequence, the pDie animation event reports it
 * to InputManager, and hoisinh() brings the character back. start() has to come first, since it
 * finds the components and raises the two control flags.
 */
#include "characters/PlayerCharacter.h"

#include "characters/ContactSampling.h"
#include "characters/PlayKeys.h"
#include "engine/scenes/SceneLinks.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/InputManager.h"
#include "mechanisms/Motion.h"

namespace game {

namespace {

constexpr float kFallingSpeed = -0.1f;
constexpr float kDeathDrift = 0.1f;
constexpr float kReviveReach = 5000.0f;

bool isSnow(const std::string& tag) { return tag == "snow" || tag == "freeze"; }

} // namespace

// The two kinds of character compare the one shared flag with opposite values, so exactly one kind
// has the controls at a time.
bool PlayerCharacter::hasControls() const { return InputManager::fire == rules_.drivenWhenFire; }

// A level that leaves these unset gets the shared interface's parts.
void PlayerCharacter::awake() {
    engine::linkByName(btnA, engine(), "btnA");
    engine::linkByName(btnD, engine(), "btnD");
    engine::linkByName(btnW, engine(), "btnW");
    engine::linkByName(Go, engine(), "popHS");
}

void PlayerCharacter::start() {
    faceRight = true;
    anim = engine::refTo(gameObject().getComponent<engine::Animator>());
    rb = engine::refTo(gameObject().getComponent<engine::Rigidbody2D>());
    col = engine::refTo(gameObject().getComponent<engine::Collider>());
    if (rb) rb->setGravityScale(gravityScale);
    // Must be saved before a snow contact overwrites playerSpeed, because leaving the snow
    // restores this value.
    walkSpeed_ = playerSpeed;
    canMoveFlag() = true;
    canJumpFlag() = true;
}

void PlayerCharacter::setRun(bool running) {
    if (auto* body = bodyAnimator()) body->setBool("isRun", running);
    if (animHead) animHead->setBool("isRun", running);
}

void PlayerCharacter::setJumpFlags(bool up, bool down) {
    if (!animHead) return;
    animHead->setBool("isJumpUp", up);
    animHead->setBool("isJumpDown", down);
}

void PlayerCharacter::update() {
    const engine::Input& input = engine().input();
    // Clearing move here stops a character at once when the controls go to the other one or it
    // dies. Otherwise fixedUpdate() would keep walking with the last input.
    if (!canMoveFlag() || !hasControls()) {
        move = {0.0f, 0.0f};
        setRun(false);
    } else if (isDown(stateOf(btnA)) || PlayKeys::left(input)) {
        // Left wins when both are pressed.
        move = {-1.0f, 0.0f};
        setRun(true);
        if (faceRight) flip();
    } else if (isDown(stateOf(btnD)) || PlayKeys::right(input)) {
        move = {1.0f, 0.0f};
        setRun(true);
        if (!faceRight) flip();
    } else {
        move = {0.0f, 0.0f};
        setRun(false);
    }

    // Returning here also skips the re-arming and the falling flag below, so neither changes on
    // snow or without the controls.
    if (!canJumpFlag() || !hasControls()) return;
    const ButtonState jumpButton = stateOf(btnW);
    // The first frame of a press does not jump: the jump comes when the button reads Held.
    if ((jumpButton == ButtonState::Held || PlayKeys::jump(input)) && jumped) jump();
    // A held touch button gives one jump, since it must read up before the next. With the key,
    // btnW stays up, so jumped is set again in the same frame and a held key jumps again after
    // landing.
    if (isUp(jumpButton)) jumped = true;
    if (rb && rb->velocity().y < kFallingSpeed && animHead) animHead->setBool("isJumpDown", true);
}

// faceRight and the sign of the x scale must change together, so callers test faceRight first and
// flip only on a change of direction.
void PlayerCharacter::flip() {
    faceRight = !faceRight;
    glm::vec3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().setLocalScale(scale);
}

void PlayerCharacter::jump() {
    if (!ground) return;
    if (audioJump) audioJump->play();
    ground = false;
    jumped = false;
    // Lets go of the surface being ridden, so that it does not carry the character through the
    // air.
    leaveParent();
    // Replaces the whole velocity. Sideways movement in the air comes from fixedUpdate(), which
    // moves the position directly.
    if (rb) rb->setVelocity({0.0f, jumpSpeed});
    setRun(false);
    if (animHead) animHead->setBool("isJumpUp", true);
}

void PlayerCharacter::fixedUpdate() {
    const float m = move.x;
    if (m == 0.0f) return;
    if (engine::GameObject* wall = ObjCan.get()) {
        // With the wall at x = 5 and the character at x = 3, input 1 is refused and input -1 goes
        // through.
        if (walkRefused(m, wall->transform().position().x, transform().position().x)) return;
    }
    // MoveDirection holds the surface normal, and the walk runs at right angles to it. At speed
    // 4.8 and input 1, the normal (0, 1) gives (4.8, 0), and (-0.6, 0.8) gives (3.84, 2.88), which
    // climbs to the right.
    const glm::vec3 velocity = walkVelocity(m, ground, MoveDirection, playerSpeed);
    // Smoothed frame time, not the step length: walking keeps pace with the rendered frames.
    transform().setPosition(transform().position() + velocity * engine().time().smoothDeltaTime());
    // Reached only after a step that was not refused. If the wall still blocks, a later contact
    // callback sets it again.
    ObjCan.reset();
}

ContactSample PlayerCharacter::sample(const engine::Collision& collision) const {
    return sampleContact(collision, transform().position().y, rb ? rb->velocity().y : 0.0f);
}

void PlayerCharacter::land(engine::GameObject& other, glm::vec2 normal) {
    ground = true;
    setJumpFlags(false, false);
    MoveDirection = normal;
    // Becoming a child of the surface is what makes the character ride it; leaveParent() ends the
    // ride.
    transform().setParent(&other.transform(), true);
}

void PlayerCharacter::react(ContactOutcome outcome, engine::GameObject& other, glm::vec2 normal) {
    switch (outcome) {
    case ContactOutcome::Wall: ObjCan = other.ref(); break;
    case ContactOutcome::Land: land(other, normal); break;
    case ContactOutcome::Nothing: break;
    }
}

void PlayerCharacter::leaveParent() { transform().setParent(nullptr, true); }

// Called whether or not the contact is enabled. The speed and the jump ban last until
// onCollisionExit() sees the snow go.
void PlayerCharacter::snowContact(const std::string& tag) {
    if (!isSnow(tag)) return;
    playerSpeed = snowSpeed;
    canJumpFlag() = false;
    setJumpFlags(false, false);
}

void PlayerCharacter::standOnBox(const engine::Collision& collision) {
    if (collision.gameObject->tag() != "box" || collision.contacts.empty()) return;
    // Gives ground only: the box does not become the parent, and MoveDirection keeps the normal of
    // the last landing.
    if (collision.contacts[0].point.y < transform().position().y) {
        ground = true;
        setJumpFlags(false, false);
    }
}

void PlayerCharacter::onCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = *collision.gameObject;
    const std::string& tag = other.tag();
    if (collision.enabled && tag != "box") {
        const ContactSample s = sample(collision);
        react(classifyBegin(s), other, s.normal);
    }
    snowContact(tag);
    if (rules_.boxRuleOnBegin) standOnBox(collision);
}

void PlayerCharacter::onCollisionStay(const engine::Collision& collision) {
    engine::GameObject& other = *collision.gameObject;
    const std::string& tag = other.tag();
    // Hazard and "black" surfaces are left out, so a lasting contact with them never moves the
    // revive point onto them.
    if (collision.enabled && tag != "box" && tag != rules_.hazardTag && tag != "black") {
        const ContactSample s = sample(collision);
        const PersistResult r = classifyPersist(s);
        // Stored even when the outcome is Nothing, as for a rising body with one point below it.
        if (r.revivePoint) hs = *r.revivePoint;
        react(r.outcome, other, s.normal);
    }
    snowContact(tag);
    if (!rules_.boxRuleOnBegin) standOnBox(collision);
}

void PlayerCharacter::onCollisionExit(const engine::Collision& collision) {
    engine::GameObject& other = *collision.gameObject;
    // Leaving some other surface must not end the ride, so the parent is compared with this very
    // object.
    const bool ridingIt = transform().parent() == &other.transform();
    // A box is left whether or not its contact had a collision response.
    if (ridingIt && (collision.enabled || other.tag() == "box")) {
        leaveParent();
        setRun(false);
    }
    if (ObjCan.get() == &other) ObjCan.reset();
    if (isSnow(other.tag())) {
        playerSpeed = walkSpeed_;
        canJumpFlag() = true;
    }
}

void PlayerCharacter::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == rules_.hazardTag || tag == "black") deathSequence();
}

void PlayerCharacter::showParts(bool visible) {
    if (sang) sang->setActive(visible);
    if (head) head->setActive(visible);
    if (auto* body = bodyPart()) body->setActive(visible);
    if (auto* body = bodyAnimator()) body->setEnabled(visible);
    if (animHead) animHead->setEnabled(visible);
}

void PlayerCharacter::deathSequence() {
    // The separate parts give way to the whole-body animator, which plays the death.
    showParts(false);
    if (anim) {
        anim->setEnabled(true);
        anim->setBool("isDie", true);
    }
    canJumpFlag() = false;
    canMoveFlag() = false;
    // Without its collider the body would fall through the floor, so it is made kinematic below
    // and gravity no longer acts on it; only the slow upward drift remains.
    if (col) col->setEnabled(false);
    if (audioDie) audioDie->play();
    spawnBurst(scene(), transform().position(), rules_.deathBurst);
    if (rb) {
        rb->setVelocity({0.0f, kDeathDrift});
        rb->setKinematic(true);
    }
}

bool PlayerCharacter::onAnimationEvent(const std::string& name) {
    if (name == "pDie") {
        pDie();
        return true;
    }
    if (name == "pVic") {
        pVic();
        return true;
    }
    return false;
}

void PlayerCharacter::pDie() {
    if (InputManager::IM) InputManager::IM->die();
    // Stops time only for the character whose rules end the level, which is why hoisinh() sets the
    // scale back to 1.
    if (rules_.endsLevel) engine().time().setTimeScale(0.0f);
}

void PlayerCharacter::pVic() {
    // Cleared for both characters, before the return that skips the popup and the time stop.
    if (anim) anim->setBool("isVic", false);
    if (!rules_.endsLevel) return;
    if (auto* popup = victoryPopup()) popup->setActive(true);
    engine().time().setTimeScale(0.0f);
}

void PlayerCharacter::hoisinh() {
    engine().time().setTimeScale(1.0f);
    if (Go) Go->setActive(false);
    // hs starts as the origin, so a character that never had a standing contact revives towards
    // (0, 0, 0).
    transform().setPosition(stepToward(transform().position(), hs, kReviveReach));
    showParts(true);
    if (anim) {
        anim->setBool("isDie", false);
        // Enters the idle state directly, in addition to clearing the death flag.
        anim->play(rules_.idleState);
    }
    canJumpFlag() = true;
    canMoveFlag() = true;
    if (col) col->setEnabled(true);
    if (rb) {
        // Clears the death drift before the body becomes dynamic again.
        rb->setVelocity({0.0f, 0.0f});
        rb->setKinematic(false);
    }
}

} // namespace game
