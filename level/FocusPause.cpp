#include "level/FocusPause.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scenes/Fields.h"
#include "level/SolutionPlayer.h"

namespace game {

namespace {
bool showing(const engine::Ref<engine::GameObject>& popup) {
    const engine::GameObject* p = popup.get();
    return p && p->activeSelf();
}
} // namespace

bool FocusPause::silenced_ = false;

void FocusPause::describe(engine::Fields<FocusPause>& f) {
    f.field("popPause", &FocusPause::popPause).field("popGO", &FocusPause::popGO).field("popVic", &FocusPause::popVic);
}

// A level that starts while the game is away (a load finished in the background) starts paused.
void FocusPause::start() {
    if (engine().inBackground()) onApplicationPause(true);
}

void FocusPause::onApplicationPause(bool paused) {
    // A full-screen ad suspends the input and keeps the level, its sound and its input itself.
    if (engine().input().suspended()) return;
    engine::Audio& audio = engine().audio();
    if (!paused) {
        if (silenced_) audio.setPaused(false);
        silenced_ = false;
        return;
    }
    if (!audio.paused()) {
        audio.setPaused(true);
        silenced_ = true;
    }
    // A watched solution ends itself and gives the level back.
    if (SolutionPlayer::watching() || showing(popGO) || showing(popVic)) return;
    if (popPause) popPause->setActive(true);
    engine().time().setTimeScale(0.0f);
}

} // namespace game
