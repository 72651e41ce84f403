/*
 * Carries a diamond from level start to pickup. On start it passes its index to the counter behind
 * KCtext::textKC, if there is one. When a character with a matching tag enters the trigger, it
 * plays the sound, gives the same index to the counter, spawns a burst and destroys its own
 * object.
 */
#include "level/KimCuong.h"

#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneLinks.h"
#include "level/Bursts.h"
#include "level/KCtext.h"

namespace game {

void KimCuong::describe(engine::Fields<KimCuong>& f) {
    f.field("index", &KimCuong::index).field("audioDiamond", &KimCuong::audioDiamond);
}

// A level that leaves the pickup sound unset gets the shared interface's.
void KimCuong::awake() { engine::linkByName(audioDiamond, engine(), "sfxDiamond"); }

void KimCuong::start() {
    // The range matches the three cases of takenBy(), so a diamond with index 3, say, is neither
    // announced to the counter nor ever taken.
    if (index >= 0 && index <= 2 && KCtext::textKC) KCtext::textKC->InitKc(index);
}

bool KimCuong::takenBy(int index, const std::string& tag) {
    switch (index) {
    case KCtext::kBlue: return tag == "PlayerIce";
    case KCtext::kRed: return tag == "Player";
    case KCtext::kWhite: return tag == "Player" || tag == "PlayerIce";
    default: return false;
    }
}

void KimCuong::onTriggerEnter(engine::Collider& other) {
    // Two colliders can enter in one step; the diamond is counted once.
    if (taken_ || !takenBy(index, other.gameObject().tag())) return;
    taken_ = true;
    if (audioDiamond) audioDiamond->play();
    if (KCtext::textKC) KCtext::textKC->DestroyKimcuong(index);
    spawnBurst(scene(), transform().position(), gemBurst(index));
    scene().destroy(gameObject());
}

} // namespace game
