/*
 * Toggles the class-wide AudioControl flag and mirrors it in this object's picture. Since the flag
 * is shared, onEnable reads it afresh on each appearance, and a toggle made elsewhere is picked up
 * then.
 */
#include "menus/buttongSoundControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Image.h"
#include "menus/AudioControl.h"

namespace game {

void buttongSoundControl::describe(engine::Fields<buttongSoundControl>& f) {
    f.field("sprOn", &buttongSoundControl::sprOn)
        .field("sprOff", &buttongSoundControl::sprOff)
        .action("ClickSound", &buttongSoundControl::ClickSound);
}

void buttongSoundControl::onEnable() {
    _img = engine::refTo(gameObject().getComponent<engine::Image>());
    show(AudioControl::enbaleSound);
}

void buttongSoundControl::show(bool on) {
    if (engine::Image* image = _img.get()) image->setSprite(on ? sprOn : sprOff);
}

void buttongSoundControl::ClickSound() {
    AudioControl::enbaleSound = !AudioControl::enbaleSound;
    if (AudioControl::enbaleSound) {
        show(true);
        engine().log().info("theem dong mo am thanh bg vao");
        return;
    }
    show(false);
    // With no AudioControl instance, only the flag and the picture change.
    if (AudioControl* audio = AudioControl::Instance.get()) audio->StopAllSound();
}

} // namespace game
