/*
 * Opens and closes the exit doors from trigger events. ExitDoor holds the shared steps, while the
 * two subclasses supply the colours, the test on the panel and the class-wide flag. InputManager
 * polls both flags, and the level is won once they are up together.
 */
#include "level/ExitDoor.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "level/KCtext.h"

namespace game {

bool OpenDoor::openFire = false;
bool openDoorIce::openIce = false;

// Must test the same pair that colours() returns, since DoorHint explains the door from that list.
bool OpenDoor::coloursDone(const KCtext& panel) const { return panel.redOK && panel.whiteOK; }
bool openDoorIce::coloursDone(const KCtext& panel) const { return panel.blueOK && panel.whiteOK; }
std::array<int, 2> OpenDoor::colours() const { return {KCtext::kRed, KCtext::kWhite}; }
std::array<int, 2> openDoorIce::colours() const { return {KCtext::kBlue, KCtext::kWhite}; }

// The flags are class-wide and outlive a level: each door clears its own when it is created.
void ExitDoor::awake() {
    anim = engine::refTo(gameObject().getComponent<engine::Animator>());
    audioOpen = engine::refTo(gameObject().getComponent<engine::SoundSource>());
    openFlag() = false;
}

void ExitDoor::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(characterTag_)) return;
    // Set before the colour check, so the hint can show while diamonds are still missing.
    inside_ = true;
    const KCtext* panel = KCtext::textKC.get();
    if (!panel || !coloursDone(*panel)) return;
    if (anim) {
        anim->setBool("isOpen", true);
        anim->setBool("isClose", false);
    }
    // Stay events repeat while the character stands here; the flag limits sound and burst to once
    // per opening. Leaving clears it, so a later entry plays them again.
    if (!openFlag()) {
        if (audioOpen) audioOpen->play();
        spawnBurst(scene(), transform().position(), opening_);
    }
    openFlag() = true;
}

void ExitDoor::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag(characterTag_)) return;
    inside_ = false;
    if (anim) {
        anim->setBool("isClose", true);
        anim->setBool("isOpen", false);
    }
    openFlag() = false;
}

} // namespace game
