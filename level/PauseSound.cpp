/*
 * Switches the engine's global audio pause and keeps two buttons in step with it. The state is
 * read back from the audio engine each time and not stored here, so a change made elsewhere shows
 * at the next update.
 */
#include "level/PauseSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"

namespace game {

void PauseSound::describe(engine::Fields<PauseSound>& f) {
    f.field("btnOn", &PauseSound::btnOn)
        .field("btnOff", &PauseSound::btnOff)
        .action("soundOff", &PauseSound::soundOff)
        .action("soundOn", &PauseSound::soundOn);
}

void PauseSound::show() {
    const bool paused = engine().audio().paused();
    if (btnOn) btnOn->setActive(!paused);
    if (btnOff) btnOff->setActive(paused);
}

// Every frame: the menu or an ad may have paused the audio meanwhile.
void PauseSound::update() { show(); }

void PauseSound::soundOff() {
    engine().audio().setPaused(true);
    // Swaps the buttons at once, without waiting for the next update.
    show();
}

void PauseSound::soundOn() {
    engine().audio().setPaused(false);
    show();
}

} // namespace game
