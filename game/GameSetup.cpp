/*
 * Connects the game to the engine at startup and answers two questions for the launcher: which
 * scene to open and whether a script's settings apply. install runs every registration step once,
 * then fills the engine's state registry with readers of the game's static members and of the
 * current level controller. Those readers run later, on demand, so they have to cope with there
 * being no level.
 */
#include "game/GameSetup.h"

#include "characters/ButtonFade.h"
#include "characters/CharacterPrefabs.h"
#include "characters/FireController.h"
#include "characters/IceController.h"
#include "characters/cameraControll.h"
#include "characters/moveTestObj.h"
#include "characters/touchButton.h"
#include "diagnostics/DebugConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/Script.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneCatalog.h"
#include "game/LastState.h"
#include "game/LevelChecks.h"
#include "level/Decoration.h"
#include "level/ExitDoor.h"
#include "level/InputManager.h"
#include "level/FocusPause.h"
#include "level/KCtext.h"
#include "level/KimCuong.h"
#include "level/LevelPrefabs.h"
#include "level/PopupSelection.h"
#include "level/SolutionBadge.h"
#include "level/SolutionOffer.h"
#include "level/PauseSound.h"
#include "level/PlayOnShow.h"
#include "level/VictoryStats.h"
#include "level/pieces/Pieces.h"
#include "mechanisms/BeamPrefabs.h"
#include "mechanisms/LiftPrefabs.h"
#include "menus/MenuSetup.h"
#include "platform/PlatformSetup.h"
#include "services/ads/AdsSetup.h"
#include "services/promo/PromoSetup.h"
#include "services/rating/RatingSetup.h"

namespace game {

namespace {

// Ties component types to text names. The strings are separate from the C++ identifiers, so
// renaming a class leaves its registered name as it was, and anything that refers to the type by
// name depends on the string.
void registerComponents() {
    engine::ComponentTypes::add<touchButton>("touchButton");
    engine::ComponentTypes::add<InputManager>("InputManager");
    engine::ComponentTypes::add<FireController>("FireController");
    engine::ComponentTypes::add<IceController>("IceController");
    engine::ComponentTypes::add<cameraControll>("cameraControll");
    engine::ComponentTypes::add<moveTestObj>("moveTestObj");
    engine::ComponentTypes::add<KCtext>("KCtext");
    engine::ComponentTypes::add<KimCuong>("KimCuong");
    engine::ComponentTypes::add<OpenDoor>("OpenDoor");
    engine::ComponentTypes::add<openDoorIce>("openDoorIce");
    engine::ComponentTypes::add<Decoration>("Decoration");
    engine::ComponentTypes::add<PopupSelection>("PopupSelection");
    engine::ComponentTypes::add<FocusPause>("FocusPause");
    engine::ComponentTypes::add<SolutionOffer>("SolutionOffer");
    engine::ComponentTypes::add<SolutionBadge>("SolutionBadge");
    engine::ComponentTypes::add<ButtonFade>("ButtonFade");
    engine::ComponentTypes::add<VictoryStats>("VictoryStats");
    engine::ComponentTypes::add<PauseSound>("PauseSound");
    engine::ComponentTypes::add<PlayOnShow>("PlayOnShow");
}

/// The class-wide state, as the headless dump reports it.
void exposeState(engine::Engine& engine) {
    engine::StateRegistry& state = engine.state();
    // The lambdas capture nothing and read the static members when called, so a report shows the
    // values of that moment and not those at install time.
    state.expose("InputManager.fire", [] { return InputManager::fire; });
    state.expose("FireController.canMove", [] { return FireController::canMove; });
    state.expose("FireController.canJump", [] { return FireController::canJump; });
    state.expose("IceController.canMove", [] { return IceController::canMove; });
    state.expose("IceController.canJump", [] { return IceController::canJump; });
    state.expose("OpenDoor.openFire", [] { return OpenDoor::openFire; });
    state.expose("openDoorIce.openIce", [] { return openDoorIce::openIce; });
    state.expose("KCtext.textKC", [] {
        const KCtext* panel = KCtext::textKC.get();
        // Without a counter panel the whole entry is null, which a reader can tell from a panel
        // whose counts are zero. The explicit json type is needed because both returns of the
        // lambda must have the same type.
        if (!panel) return nlohmann::json(nullptr);
        return nlohmann::json{{"kcBl", panel->kcBl}, {"kcRe", panel->kcRe},   {"kcWh", panel->kcWh},
                              {"blueOK", panel->blueOK}, {"redOK", panel->redOK}, {"whiteOK", panel->whiteOK}};
    });
    // Reads false, not null, when there is no level controller. The "win" condition below makes
    // the same test, so the two must change together.
    state.expose("InputManager.win", [] {
        const InputManager* level = InputManager::IM.get();
        return level && level->win;
    });
    // The level controller's own win: both doors were open in one frame.
    state.defineCondition("win", [] {
        const InputManager* level = InputManager::IM.get();
        return level && level->win;
    });
    // A character's death has played out.
    state.defineCondition("lose", [] {
        // The null test comes first in each condition: between levels the ref yields nothing, and
        // the condition is then simply not met.
        const InputManager* level = InputManager::IM.get();
        return level && level->deaths() > 0;
    });
    // The game-over popup shows (after any interstitial before it).
    state.defineCondition("game_over", [] {
        const InputManager* level = InputManager::IM.get();
        return level && level->gameOverShowing();
    });
}

} // namespace

void install(engine::Engine& engine) {
    // Component types, prefabs and checks are registered before the steps that take the engine,
    // and the scene files come last, when everything above is already in place.
    registerComponents();
    registerPieces();
    registerCharacterPrefabs();
    registerLevelPrefabs();
    registerLevelChecks();
    registerPromo();
    registerRating();
    installBeamMechanisms(engine);
    installLifts(engine);
    platform::installPlatform(engine);
    installAds(engine);
    registerDiagnostics();
    registerMenus();
    exposeState(engine);
    describeLastState(engine.state());
    engine::installSceneFiles(engine);
}

bool applyScript(engine::Engine& engine, const engine::Script& script, std::string& error) {
    // A script without an ads part succeeds at once and `error` is left untouched. Otherwise the
    // result, and the reason for a failure, come from applyHeadlessAds.
    return !script.ads || applyHeadlessAds(engine, *script.ads, error);
}

std::string firstScene(engine::Engine& engine) {
    // Candidates are tried in order and the first one present in the scene list wins: with no
    // entry 0 but an entry 1, the result is "1". Build indices are returned as text, in the same
    // form as scene names.
    if (engine.scenes().findEntry(0)) return "0";
    if (engine.scenes().findEntry(1)) return "1";
    if (engine.scenes().findEntry(std::string("EasyModelv1"))) return "EasyModelv1";
    // The last resort is returned without being looked up, so the result is never an empty string.
    return "play/win";
}

} // namespace game
