/*
 * Supplies the ice character's rules, control flags and scene field names to PlayerCharacter,
 * which does the rest. It does not override the accessors for the body animator, body part and
 * victory popup, so the base code gets null for them and skips those steps.
 */
#include "characters/IceController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"

namespace game {

namespace {
// Held by reference in the base class, so it needs static lifetime. With boxRuleOnBegin set, boxes
// are checked when contact begins and not while it lasts.
const CharacterRules kIceRules{
    .hazardTag = "Fire",
    .snowSpeed = 1.6f, // the walk / 3: snow makes the ice character crawl
    .drivenWhenFire = false,
    .boxRuleOnBegin = true,
    .endsLevel = false,
    .idleState = "IceIdle",
    .deathBurst = Burst::IceDeath,
};
} // namespace

bool IceController::canMove = false;
bool IceController::canJump = false;

// Not armed yet: the first jump waits until an update that allows jumping has seen btnW up.
IceController::IceController() : PlayerCharacter(kIceRules) { jumped = false; }

void IceController::describe(engine::Fields<IceController>& f) {
    f.field("playerSpeed", &IceController::playerSpeed)
        .field("audioJump", &IceController::audioJump)
        .field("audioDie", &IceController::audioDie)
        .field("animHead", &IceController::animHead)
        .field("ground", &IceController::ground)
        .field("head", &IceController::head)
        .field("sang", &IceController::sang)
        .field("Go", &IceController::Go)
        .field("btnA", &IceController::btnA)
        .field("btnD", &IceController::btnD)
        .field("btnW", &IceController::btnW)
        .field("snowSpeed", &IceController::snowSpeed)
        .field("jumpSpeed", &IceController::jumpSpeed)
        .field("gravityScale", &IceController::gravityScale);
}

} // namespace game
