/*
 * Runs the demo menu: start puts up the banner, update answers Escape, and Play leaves through
 * goToScene. On Escape a loaded exit ad comes first, then the MoreGameQuit panel, and quitting is
 * the last resort.
 */
#include "menus/MenuDemoControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "menus/LoadingScenesControll.h"
#include "services/sdk/BannerAdControl.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/SDKControl.h"

namespace game {

namespace {
constexpr int kBannerPosition = 2;
constexpr const char* kNoExitAd = "Khong load dc exit ads";
} // namespace

void MenuDemoControl::describe(engine::Fields<MenuDemoControl>& f) {
    f.field("NextScenes", &MenuDemoControl::NextScenes)
        .field("_loading", &MenuDemoControl::_loading)
        .field("MoreGameQuit", &MenuDemoControl::MoreGameQuit)
        .action("Play", &MenuDemoControl::Play);
}

void MenuDemoControl::start() {
    // Opened on its own (a developer's entry), the demo makes the start-up facade the splash makes.
    if (!ConstantSdk::sdkControl) ConstantSdk::sdkControl = std::make_shared<SDKControl>();
    // goToScene may have stopped time on the way here, for example from the demo level's Home.
    engine().time().setTimeScale(1.0f);
    bannerAd = std::make_shared<BannerAdControl>();
    bannerAd->showBanner(kBannerPosition);
}

void MenuDemoControl::update() {
    // Escape is the device's back key.
    if (!engine().input().getKeyDown("Escape")) return;
    // Dereferenced without a null test: this relies on start having filled sdkControl before the
    // first update.
    SDKControl& sdk = *ConstantSdk::sdkControl;
    if (sdk.isExitAdsLoad()) {
        sdk.showExitAds();
        return;
    }
    sdk.showTest(kNoExitAd);
    if (engine::GameObject* panel = MoreGameQuit.get()) {
        panel->setActive(true);
    } else {
        engine().quit();
    }
}

void MenuDemoControl::Play() {
    // bannerAd is null until start has run, so an earlier call skips this and still changes scene.
    if (bannerAd) bannerAd->hideBanner();
    goToScene(engine(), _loading, NextScenes);
}

} // namespace game
