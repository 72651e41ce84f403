/*
 * Runs one level from start to finish. start() finds the characters, sets up the ads and fills in
 * missing links; update() then handles the swap control and the back key and watches the two door
 * flags. When both doors are open, processWin() saves progress, takes the controls away and starts
 * the victory routine. The button handlers pause, resume or change scene, and share the engine's
 * time scale: pausing sets it to 0, and resuming or leaving through a button sets it back to 1.
 */
#include "level/InputManager.h"

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "characters/PlayKeys.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneProperties.h"
#include "engine/scenes/SceneLinks.h"
#include "level/ExitDoor.h"
#include "level/Progress.h"
#include "level/SolutionPlayer.h"
#include "mechanisms/Motion.h"
#include "services/ads/AdmobHandler.h"

namespace game {

namespace {
constexpr float kToTheDoor = 3000.0f; // reaches the door at once in any level
constexpr const char* kMenuScene = "lv0";
constexpr const char* kWinAd = "win_game";
// Compared with the index being entered: going from 21 to 22 still shows the ad, going from 22 to
// 23 does not.
constexpr int kLastIndexWithWinAd = 22; // going on to it still shows the "win_game" interstitial

// Takes the first match in the scene's object order, or null when no object has the component.
template <class T>
engine::Ref<engine::GameObject> firstWith(engine::Scene& scene) {
    for (const auto& o : scene.objects()) {
        if (o->getComponent<T>()) return o->ref();
    }
    return nullptr;
}

engine::Ref<engine::GameObject> child(const engine::Ref<engine::GameObject>& parent, const char* name) {
    engine::GameObject* p = parent.get();
    engine::Transform* t = p ? p->transform().find(name) : nullptr;
    return t ? t->gameObject().ref() : nullptr;
}
} // namespace

engine::Ref<InputManager> InputManager::IM;
bool InputManager::fire = false;

// The characters, their animators and their body parts are not listed here: start() and
// linkLevel() find them in the running level.
void InputManager::describe(engine::Fields<InputManager>& f) {
    f.field("btnSwap", &InputManager::btnSwap)
        .field("audioWin", &InputManager::audioWin)
        .field("audioBG", &InputManager::audioBG)
        .field("audioClick", &InputManager::audioClick)
        .field("win", &InputManager::win)
        .field("doorF", &InputManager::doorF)
        .field("doorI", &InputManager::doorI)
        .field("popPause", &InputManager::popPause)
        .field("popVic", &InputManager::popVic)
        .field("popGO", &InputManager::popGO)
        .field("popHS", &InputManager::popHS)
        .field("ImaRed", &InputManager::ImaRed)
        .field("ImaBlue", &InputManager::ImaBlue)
        .field("isCalWin", &InputManager::isCalWin)
        .field("isLoadGo", &InputManager::isLoadGo)
        .field("levelindex", &InputManager::levelindex)
        .field("audioSwap", &InputManager::audioSwap)
        .action("btnPause", &InputManager::btnPause)
        .action("btnResume", &InputManager::btnResume)
        .action("btnReplay", &InputManager::btnReplay)
        .action("btnHome", &InputManager::btnHome)
        .action("btnNext", &InputManager::btnNext)
        .action("yesHoiSinh", &InputManager::yesHoiSinh)
        .action("noHoiSinh", &InputManager::noHoiSinh);
}

void InputManager::awake() { IM = engine::refTo(this); }

// What a level leaves unset: the shared interface's parts by name, the doors by kind, and the
// characters' animators and parts found on the characters.
void InputManager::linkLevel() {
    // Needs Pfire and Pwater to be set already, because the animators and body parts are searched
    // for on them. The doors, animators and parts are filled in only where the reference is still
    // empty, so one that is already set is kept.
    engine::Engine& e = engine();
    engine::linkByName(popPause, e, "popPause");
    engine::linkByName(popVic, e, "popVic");
    engine::linkByName(popGO, e, "popGO");
    engine::linkByName(popHS, e, "popHS");
    engine::linkByName(audioWin, e, "sfxWin");
    engine::linkByName(audioClick, e, "sfxClick");
    engine::linkByName(audioBG, e, "music");
    engine::linkByName(audioSwap, e, "sfxSwap");
    if (!doorF) doorF = firstWith<OpenDoor>(scene());
    if (!doorI) doorI = firstWith<openDoorIce>(scene());
    if (engine::GameObject* f = Pfire.get(); f && !animF) animF = engine::refTo(f->getComponent<engine::Animator>());
    if (engine::GameObject* i = Pwater.get(); i && !animI) animI = engine::refTo(i->getComponent<engine::Animator>());
    if (!BodyF) BodyF = child(Pfire, "body");
    if (!HeadF) HeadF = child(Pfire, "head");
    if (!sangF) sangF = child(Pfire, "sang");
    if (!HeadI) HeadI = child(Pwater, "head");
    if (!sangI) sangI = child(Pwater, "sang");
}

// The order matters: levelindex must be known before startAds(), which picks the banner by it, and
// the characters must be found before linkLevel().
void InputManager::start() {
    engine::GameObject* f = engine().findWithTag("Player");
    engine::GameObject* i = engine().findWithTag("PlayerIce");
    Pfire = f ? f->ref() : nullptr;
    Pwater = i ? i->ref() : nullptr;
    isCalWin = false;
    swap = true;
    levelindex = engine().scenes().activeBuildIndex();
    startedAt_ = engine().time().time();
    startAds();
    linkLevel();
    // The level's music is a map-wide value of the scene file.
    if (engine::SoundSource* music = audioBG.get()) {
        const std::string track = scene().properties().getString("music");
        // The map's track is used only when the source has no clip of its own.
        if (!track.empty() && music->clip.empty()) music->clip = track;
        if (!music->clip.empty()) music->play();
    }
}

bool InputManager::showing(const engine::Ref<engine::GameObject>& popup) const {
    const engine::GameObject* p = popup.get();
    return p && p->activeSelf();
}

// Gives one toggle per press, however long it lasts. With the latch armed, the first held frame
// flips the flag and disarms; further held frames do nothing; the first frame with the button at
// None and no key held arms it again. A button state that is neither Held nor None does not toggle
// or re-arm by itself.
bool InputManager::swapStep(ButtonState state, bool keyHeld, bool& latch, bool& fireFlag) {
    bool toggled = false;
    if ((state == ButtonState::Held || keyHeld) && latch) {
        fireFlag = !fireFlag;
        latch = false;
        toggled = true;
    }
    if (state == ButtonState::None && !keyHeld) latch = true;
    return toggled;
}

void InputManager::update() {
    // The indicators are set before the swap is read, so a toggle shows on them in the next
    // update.
    if (ImaBlue) ImaBlue->setActive(!fire);
    if (ImaRed) ImaRed->setActive(fire);
    if (swapStep(stateOf(btnSwap), PlayKeys::swap(engine().input()), swap, fire) && audioSwap) audioSwap->play();

    // The device's back key: Escape, or a controller's start button.
    if (engine().input().getBack() && !showing(popGO) && !showing(popVic)) {
        // The back key only opens the pause popup; pressing it again does not resume. It is
        // ignored once the game-over or victory popup shows.
        if (popPause) popPause->setActive(true);
        engine().time().setTimeScale(0.0f);
    }
    // win stays true even if a character then steps out of its door, and isCalWin keeps the win
    // from being processed twice.
    if (OpenDoor::openFire && openDoorIce::openIce) win = true;
    if (win && !isCalWin) processWin();
}

void InputManager::processWin() {
    const int index = engine().scenes().activeBuildIndex();
    // A watched solution is not the player's win.
    if (const auto write = SolutionPlayer::watching() ? std::nullopt : progressForWin(index, engine().prefs())) {
        // Reached only when progressForWin() returns something to store; otherwise the saved
        // progress is left as it was.
        engine().prefs().setInt(write->key, write->value);
        engine().prefs().flush();
    }
    isCalWin = true;
    // Freezes playTime() at the moment of the win.
    wonAt_ = engine().time().time();
    FireController::canMove = false;
    FireController::canJump = false;
    IceController::canJump = false;
    IceController::canMove = false;
    startRoutine("victory", victory());
}

// Sound and the move to the doors come at once; the wait then lets a second pass before the body
// parts are hidden and the victory animations begin.
engine::Routine InputManager::victory() {
    if (audioWin) audioWin->play();
    if (audioBG) audioBG->stop();
    // Pairs each character with its own door; a pair with either one missing is skipped.
    for (auto [who, door] : {std::pair{Pfire.get(), doorF.get()}, std::pair{Pwater.get(), doorI.get()}}) {
        if (who && door) who->transform().setPosition(stepToward(who->transform().position(), door->transform().position(), kToTheDoor));
    }
    co_await engine::waitSeconds(1.0f);
    for (auto* part : {BodyF.get(), HeadF.get(), sangF.get(), HeadI.get(), sangI.get()}) {
        if (part) part->setActive(false);
    }
    if (animF) animF->setBool("isVic", true);
    if (animI) animI->setBool("isVic", true);
}

float InputManager::playTime() const {
    // A negative wonAt_ means not won yet, so the current time is used. A level started at 12 and
    // won at 57 reports 45 from then on.
    return (wonAt_ >= 0.0f ? wonAt_ : engine().time().time()) - startedAt_;
}

void InputManager::click() {
    if (audioClick) audioClick->play();
}

void InputManager::btnPause() {
    click();
    // Once the level is over the button still clicks but no longer pauses.
    if (showing(popGO) || showing(popVic)) return;
    if (popPause) popPause->setActive(true);
    engine().time().setTimeScale(0.0f);
}

void InputManager::btnResume() {
    click();
    if (popPause) popPause->setActive(false);
    engine().time().setTimeScale(1.0f);
}

void InputManager::btnReplay() {
    click();
    // Scenes outside the build list (playgrounds) are reloaded by name.
    const int index = engine().scenes().activeBuildIndex();
    // A negative index means the scene has no place in the build list.
    if (index >= 0) {
        engine().scenes().loadScene(index);
    } else {
        engine().scenes().loadScene(engine().scenes().activeName());
    }
    // The replay may come from the pause popup, which left the time scale at 0.
    engine().time().setTimeScale(1.0f);
}

void InputManager::btnHome() {
    click();
    if (AdmobHandler* ads = AdmobHandler::instance.get()) ads->ShowInterstitial();
    engine().scenes().loadScene(std::string(kMenuScene));
    engine().time().setTimeScale(1.0f);
}

void InputManager::btnNext() {
    click();
    const int next = engine().scenes().activeBuildIndex() + 1;
    // Uses the same ad object that startAds() loaded with "game_over", which is why the ad
    // handlers check the ad's name.
    if (next <= kLastIndexWithWinAd && fullads) fullads->loadAndShowAds(kWinAd);
    engine().scenes().loadScene(next);
    engine().time().setTimeScale(1.0f);
}

} // namespace game
