/*
 * Connects a demo scene's buttons to the advertising, rating and analytics services. start creates
 * the banner and interstitial controls, subscribes the two log handlers and sets up the app
 * buttons. The button actions check that their control or the shared sdkControl exists, so a press
 * before start or without the service does nothing. update handles the back key on its own.
 */
#include "services/rating/DemoScript.h"

#include "engine/core/Engine.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Image.h"
#include "platform/ConfigForms.h"
#include "platform/Platform.h"
#include "services/promo/MoreGameButtons.h"
#include "services/promo/StorePage.h"
#include "services/sdk/BannerAdControl.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/InterstitialAdControl.h"
#include "services/sdk/SDKControl.h"

namespace game {

void DemoScript::describe(engine::Fields<DemoScript>& f) {
    f.field("btn_mg1", &DemoScript::btn_mg1)
        .field("btn_mg2", &DemoScript::btn_mg2)
        .field("btn_mg3", &DemoScript::btn_mg3)
        .field("countbanner", &DemoScript::countbanner)
        .action("LogEventTest", &DemoScript::LogEventTest)
        .action("RateGame", &DemoScript::RateGame)
        .action("gamePlayOnclick", &DemoScript::gamePlayOnclick)
        .action("ShowTimeAds", &DemoScript::ShowTimeAds)
        .action("ShowBanner", &DemoScript::ShowBanner);
}

void DemoScript::start() {
    if (ConstantSdk::sdkControl) {
        const std::string content = ConstantSdk::sdkControl->getRatingDialog();
        // An empty dialog text is logged as a message that no rating is being forced.
        engine().log().info(content.empty() ? std::string("Không ép rate") : "Content Rate : " + content);
    } else {
        // A missing service is only logged; the ad controls and app buttons below are still set
        // up.
        engine().log().error("service demo: the service has not been started");
    }
    bannerAd = std::make_shared<BannerAdControl>();
    interAdControl = std::make_shared<InterstitialAdControl>();
    interAdControl->setAdListener();
    interAdControl->AdLoaded.subscribe([this](InterstitialAdControl* s, const AdListenerEventAgr& e) { HandleAdLoaded(s, e); });
    interAdControl->AdError.subscribe([this](InterstitialAdControl* s, const AdListenerEventAgr& e) { onAdError(s, e); });
    // The demo's fallbacks are bare application ids, opened as they stand.
    const auto links = platform::current().config.textList("promo.demo_links", platform::kApplicationId, engine().log());
    setUpMoreGameButtons(*this, {btn_mg1, btn_mg2, btn_mg3}, links.value_or(std::vector<std::string>{}));
}

void DemoScript::update() {
    // getKeyDown is asked every frame, and all other frames leave here.
    if (!engine().input().getKeyDown("Escape")) return;
    // Without the service, or with no exit ad loaded, the key falls through to quitting, so the
    // player can always leave.
    if (ConstantSdk::sdkControl && ConstantSdk::sdkControl->isExitAdsLoad()) {
        ConstantSdk::sdkControl->showExitAds();
    } else {
        engine().quit();
    }
}

void DemoScript::LogEventTest() {
    if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->LogEventTracking("Level_10", "Play_game");
}

void DemoScript::RateGame() {
    if (!ConstantSdk::sdkControl) return;
    ConstantSdk::sdkControl->LogEventTracking("Rate_button", "Click_button");
    ConstantSdk::sdkControl->RateGame();
}

void DemoScript::gamePlayOnclick() {
    // The control does not exist until start has run.
    if (interAdControl) interAdControl->loadAndShowAds("game_over");
}

void DemoScript::ShowTimeAds() {
    if (interAdControl) interAdControl->showTimeAds();
}

void DemoScript::ShowBanner() {
    if (!bannerAd) return;
    // The count goes up before it is passed on, so from 0 the first call hands over 1 and the
    // second 2. A call without a banner control is not counted.
    ++countbanner;
    bannerAd->showBanner(countbanner);
}

void DemoScript::OnClickMoregame(const std::string& url) { openAddress(url); }

// The sender is left unnamed because only the error text is logged.
void DemoScript::onAdError(InterstitialAdControl*, const AdListenerEventAgr& arg) {
    engine().log().info("Load ads error " + arg.error);
}

void DemoScript::HandleAdLoaded(InterstitialAdControl*, const AdListenerEventAgr& args) {
    engine().log().info("Load ads completed " + args.adsType);
}

} // namespace game
