#include "menus/AmbientSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/scenes/Fields.h"
#include "menus/AudioControl.h"

namespace game {

void AmbientSound::describe(engine::Fields<AmbientSound>& f) { f.field("group", &AmbientSound::group); }

void AmbientSound::update() {
    // A long clip is decoded when first played: not in the scene's first frame, which then shows at once.
    if (!pastFirstFrame_) {
        pastFirstFrame_ = true;
        return;
    }
    AudioControl* audio = AudioControl::Instance.get();
    if (!audio || !AudioControl::enbaleSound || group.empty()) return;
    if (engine().audio().playingInGroup(group) == 0) audio->OpenSound(group);
}

void AmbientSound::onDisable() {
    if (AudioControl* audio = AudioControl::Instance.get(); audio && !group.empty()) audio->StopSound(group);
}

} // namespace game
