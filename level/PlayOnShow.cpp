/*
 * Starts the linked sound whenever the component is enabled, and does nothing when no sound is
 * linked.
 */
#include "level/PlayOnShow.h"

#include "engine/audio/SoundSource.h"
#include "engine/scenes/Fields.h"

namespace game {

void PlayOnShow::describe(engine::Fields<PlayOnShow>& f) { f.field("sound", &PlayOnShow::sound); }

void PlayOnShow::onEnable() {
    if (engine::SoundSource* s = sound.get()) s->play();
}

} // namespace game
