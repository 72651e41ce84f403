/*
 * Runs the demo level: keys and panel buttons end in the same handlers, which stop or restart
 * time, switch panels and leave the scene. The choices are made by demoBack and demoLoss from
 * plain values; this class gathers those values and applies the answer. countHS carries the memory
 * between losses, and the shown state of the panels serves as the only record of being paused.
 */
#include "menus/GameManagerDemo.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "menus/DemoRules.h"
#include "menus/LoadingScenesControll.h"
#include "services/sdk/BannerAdControl.h"
#include "services/sdk/InterstitialAdControl.h"

namespace game {

namespace {
constexpr int kBannerPosition = 2;

// Tests the object's own flag, the same one setShown changes; an absent panel counts as hidden.
bool showing(const engine::Ref<engine::GameObject>& panel) {
    const engine::GameObject* p = panel.get();
    return p && p->activeSelf();
}

void setShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* p = panel.get()) p->setActive(shown);
}
} // namespace

engine::Ref<GameManagerDemo> GameManagerDemo::Instance;

void GameManagerDemo::describe(engine::Fields<GameManagerDemo>& f) {
    f.field("_loading", &GameManagerDemo::_loading)
        .field("WinPanel", &GameManagerDemo::WinPanel)
        .field("PausePanel", &GameManagerDemo::PausePanel)
        .required()
        .field("LosePanel", &GameManagerDemo::LosePanel)
        .field("HsPanel", &GameManagerDemo::HsPanel)
        .field("nameMenu", &GameManagerDemo::nameMenu)
        .field("countHS", &GameManagerDemo::countHS)
        .action("WinCall", &GameManagerDemo::WinCall)
        .action("LoseCall", &GameManagerDemo::LoseCall)
        .action("hs", &GameManagerDemo::hs)
        .action("Resume", &GameManagerDemo::Resume)
        .action("Next", &GameManagerDemo::Next)
        .action("Replay", &GameManagerDemo::Replay)
        .action("Home", &GameManagerDemo::Home);
}

void GameManagerDemo::awake() { Instance = engine::refTo(this); }

void GameManagerDemo::start() {
    // Pause, win, loss and the loading overlay leave the time scale at 0, so a level entered after
    // one of them has to set it back to 1.
    engine().time().setTimeScale(1.0f);
    bannerAd = std::make_shared<BannerAdControl>();
    interAdControl = std::make_shared<InterstitialAdControl>();
    interAdControl->setAdListener();
    bannerAd->showBanner(kBannerPosition);
    // Overrides a value the scene may have given the field, so the revival is on offer again at
    // every start.
    countHS = 0;
}

void GameManagerDemo::update() {
    const engine::Input& input = engine().input();
    // Escape is the device's back key.
    if (input.getKeyDown("Escape")) {
        const bool panel = showing(WinPanel) || showing(LosePanel) || showing(HsPanel);
        const LoadingScenesControll* loading = _loading.get();
        // With nothing open the first press pauses and the second goes home. An open win, lose or
        // revive panel blocks pausing, but not going home if the pause panel shows too.
        switch (demoBack(showing(PausePanel), panel, loading && loading->gameObject().activeSelf())) {
        case DemoBack::Home: Home(); break;
        case DemoBack::Pause:
            engine().time().setTimeScale(0.0f);
            setShown(PausePanel, true);
            break;
        case DemoBack::Nothing: break;
        }
    }
    if (input.getKeyDown("W")) {
        WinCall();
    } else if (input.getKeyDown("L")) {
        LoseCall();
    }
}

void GameManagerDemo::WinCall() {
    engine().time().setTimeScale(0.0f);
    setShown(WinPanel, true);
}

void GameManagerDemo::LoseCall() {
    engine().time().setTimeScale(0.0f);
    // With an HsPanel the first loss turns countHS from 0 to 1 and shows it; the second swaps it
    // for LosePanel. Without one, countHS stays 0 and LosePanel shows at once.
    const LossOutcome outcome = demoLoss(static_cast<bool>(HsPanel), countHS);
    countHS = outcome.countHS;
    if (outcome.showLose) setShown(LosePanel, true);
    if (outcome.hideRevive) setShown(HsPanel, false);
    if (outcome.showRevive) setShown(HsPanel, true);
}

void GameManagerDemo::Resume() {
    engine().time().setTimeScale(1.0f);
    setShown(PausePanel, false);
}

// bannerAd is null until start has made it, hence the test.
void GameManagerDemo::hideBanner() {
    if (bannerAd) bannerAd->hideBanner();
}

void GameManagerDemo::Next() {
    hideBanner();
    engine().log().info("next");
}

void GameManagerDemo::Replay() {
    hideBanner();
    // Without an overlay the scene is loaded again by its build index (by name outside the list).
    if (!_loading && engine().scenes().activeBuildIndex() >= 0) {
        engine().scenes().loadScene(engine().scenes().activeBuildIndex());
        return;
    }
    // Reloading by name also covers a scene whose build index is negative, which the branch above
    // cannot load.
    goToScene(engine(), _loading, engine().scenes().activeName());
}

void GameManagerDemo::Home() {
    hideBanner();
    goToScene(engine(), _loading, nameMenu);
}

} // namespace game
