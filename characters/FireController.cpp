/*
 * Supplies what sets the fire character apart: its rules, its own pair of control flags, the extra
 * body parts and the names of its scene fields. The behaviour itself runs in PlayerCharacter,
 * which reaches these parts through the virtual accessors.
 */
#include "characters/FireController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneLinks.h"

namespace game {

namespace {
// PlayerCharacter keeps a reference to this object, not a copy, so it must outlive every
// FireController. The hazard tag is compared letter for letter with the tags of the level's
// objects.
const CharacterRules kFireRules{
    .hazardTag = "watter",
    .snowSpeed = 8.0f, // the walk × 5/3: snow makes the fire character race
    .drivenWhenFire = true,
    .boxRuleOnBegin = false,
    .endsLevel = true,
    .idleState = "FireIdle",
    .deathBurst = Burst::FireDeath,
};
} // namespace

// Static, so all fire characters share the flags. They stay false until start() raises them.
bool FireController::canMove = false;
bool FireController::canJump = false;

// Armed from the beginning, though jump() still refuses until the character has ground.
FireController::FireController() : PlayerCharacter(kFireRules) { jumped = true; }

void FireController::awake() {
    PlayerCharacter::awake();
    engine::linkByName(popVic, engine(), "popVic");
}

void FireController::describe(engine::Fields<FireController>& f) {
    f.field("audioJump", &FireController::audioJump)
        .field("audioDie", &FireController::audioDie)
        .field("playerSpeed", &FireController::playerSpeed)
        .field("animBody", &FireController::animBody)
        .field("animHead", &FireController::animHead)
        .field("ground", &FireController::ground)
        .field("body", &FireController::body)
        .field("head", &FireController::head)
        .field("sang", &FireController::sang)
        .field("Go", &FireController::Go)
        .field("btnA", &FireController::btnA)
        .field("btnD", &FireController::btnD)
        .field("btnW", &FireController::btnW)
        .field("popVic", &FireController::popVic)
        .field("snowSpeed", &FireController::snowSpeed)
        .field("jumpSpeed", &FireController::jumpSpeed)
        .field("gravityScale", &FireController::gravityScale);
}

} // namespace game
