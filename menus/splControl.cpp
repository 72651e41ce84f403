/*
 * Drives the splash from two sides at once. awake starts the services and then asks for the menu
 * in the background; meanwhile the SDK's finish event requests an ad and starts a timed watch.
 * Either answer, loaded or failed, stops that watch and loads the menu directly, and if none comes
 * the watch opens a popup whose button does the same. The event handlers hold a plain pointer to
 * this component, so onDestroy takes them off.
 */
#include "menus/splControl.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/InterstitialAdControl.h"
#include "services/sdk/SDKControl.h"
#include "services/sdk/SdkSettings.h"

namespace game {

namespace {
constexpr int kMenu = 1; // the main menu's build index
} // namespace

void splControl::describe(engine::Fields<splControl>& f) {
    f.field("popupNetwork", &splControl::popupNetwork).field("btnStartGame", &splControl::btnStartGame);
}

void splControl::awake() {
    // Whatever goes wrong while the service starts, the game goes on to the menu.
    try {
        startUp();
    } catch (const std::exception& e) {
        engine().log().error(std::string("service start-up failed: ") + e.what());
    }
    // Outside the try block, so it runs after a failed start-up as well as a good one.
    engine().scenes().loadSceneAsync(kMenu);
}

void splControl::startUp() {
    if (engine::GameObject* popup = popupNetwork.get()) popup->setActive(false);
    auto sdk = std::make_shared<SDKControl>();
    ConstantSdk::sdkControl = sdk;
    sdk_ = sdk;
    const SdkSettings settings = SdkSettings::fromConfig(platform::current().config, engine().log());
    // The three settings are dereferenced below, so canStart has to be true first. Otherwise the
    // rest of start-up still runs, without initSDK.
    if (settings.canStart()) {
        sdk->initSDK(*settings.analyticsKey, *settings.messagingAppId, *settings.apiKey);
    } else {
        engine().log().info("service not started: its keys are not configured");
    }
    ConstantSdk::IDRewarded = settings.rewardedId;
    onFinish_ = sdk->onFinish.subscribe([this](SDKControl* s, const SDKInitListenerEventArgs& a) { HandleOnFinish(s, a); });
    interAdControl = std::make_shared<InterstitialAdControl>();
    interAdControl->setAdListener();
    onLoaded_ = interAdControl->AdLoaded.subscribe(
        [this](InterstitialAdControl* s, const AdListenerEventAgr& a) { onAdLoaded(s, a); });
    onError_ = interAdControl->AdError.subscribe(
        [this](InterstitialAdControl* s, const AdListenerEventAgr& a) { onAdError(s, a); });
}

void splControl::onDestroy() {
    // The weak pointer locks to null once the facade is gone, and interAdControl stays null if
    // start-up threw before making it.
    if (auto sdk = sdk_.lock()) sdk->onFinish.unsubscribe(onFinish_);
    if (interAdControl) {
        interAdControl->AdLoaded.unsubscribe(onLoaded_);
        interAdControl->AdError.unsubscribe(onError_);
    }
}

void splControl::HandleOnFinish(SDKControl* /*sender*/, const SDKInitListenerEventArgs& args) {
    engine().log().info("Finish init sdk " + std::to_string(args.paramInt) + "  " + args.paramString);
    interAdControl->loadAds(kPlacement);
    startRoutine(kNetworkCheck, CheckNetWorkError2());
    SDKControl* sdk = ConstantSdk::sdkControl.get();
    const std::string catalogue = sdk ? sdk->getMoreApp() : std::string();
    if (catalogue.empty()) return;
    ConstantSdk::readMoreApp(catalogue, engine().log());
}

void splControl::onAdLoaded(InterstitialAdControl* /*sender*/, const AdListenerEventAgr& /*arg*/) {
    // Stopped first, so the popup can't open once the ad has answered.
    stopRoutine(kNetworkCheck);
    loadMenu();
    interAdControl->showAds(kPlacement);
}

void splControl::onAdError(InterstitialAdControl* /*sender*/, const AdListenerEventAgr& arg) {
    engine().log().info("Load ads error " + arg.error);
    stopRoutine(kNetworkCheck);
    loadMenu();
}

engine::Routine splControl::CheckNetWorkError2() {
    // An answer after 5 seconds stops the routine during this wait and the popup stays hidden;
    // with none by 7 seconds it opens.
    co_await engine::waitSeconds(kNetworkWait);
    if (engine::GameObject* popup = popupNetwork.get()) popup->setActive(true);
    // Each check that runs out adds one more listener, as each runs once.
    if (engine::Button* button = btnStartGame.get()) button->onClick([this] { TaskOnClickPopUp(); });
}

void splControl::TaskOnClickPopUp() { loadMenu(); }

void splControl::loadMenu() { engine().scenes().loadScene(kMenu); }

} // namespace game
