/*
 * Wires the button on its own object to a level load: start finds the button and the click sound,
 * and each click plays the sound and loads `level`. Without a button on the object, nothing is
 * wired.
 */
#include "menus/selectLevel.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneLinks.h"
#include "engine/ui/Button.h"
#include "level/SceneFlow.h"

namespace game {

void selectLevel::describe(engine::Fields<selectLevel>& f) {
    f.field("level", &selectLevel::level).field("audioClick", &selectLevel::audioClick);
}

void selectLevel::start() {
    btn = engine::refTo(gameObject().getComponent<engine::Button>());
    engine::linkByName(audioClick, engine(), "sfxClick");
    if (engine::Button* button = btn.get()) button->onClick([this] { selectLV(); });
}

void selectLevel::selectLV() {
    if (audioClick) audioClick->play();
    loadLevelOrMenu(engine(), level);
}

} // namespace game
