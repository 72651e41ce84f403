/*
 * Keeps one interstitial requested ahead of need and shows it on demand. start reads the unit id
 * and test device, then makes the first request; ShowInterstitial shows what has loaded and asks
 * for a successor whether or not it could show. The ad's events lead only to log lines, written
 * through a reference to this component that may be empty by the time they arrive.
 */
#include "services/ads/AdmobReq.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/Platform.h"

namespace game {

void AdmobReq::start() {
    engine().scenes().dontDestroyOnLoad(gameObject());
    const platform::GameConfig& config = platform::current().config;
    // Both ids must be set before RequestInterstitial below, which uses them at once. A setting
    // that yields no value becomes an empty string.
    unitId_ = config.text("ads.request_interstitial_id", platform::kAdUnitId, engine().log()).value_or("");
    testDevice_ = config.text("ads.test_device_id", platform::kTestDeviceId, engine().log()).value_or("");
    RequestInterstitial();
}

platform::AdRequest AdmobReq::createAdRequest() const {
    platform::AdRequestBuilder builder;
    builder.addKeyword("game")
        .setGender(platform::Gender::Male)
        .setBirthday({1985, 1, 1})
        .tagForChildDirectedTreatment(false)
        .addExtra("color_bg", "9B30FF")
        .addTestDevice(platform::kEmulatorDevice);
    // An empty id means that none is configured; the request then names only the emulator.
    if (!testDevice_.empty()) builder.addTestDevice(testDevice_);
    return builder.build();
}

void AdmobReq::RequestInterstitial() {
    interstitial = platform::current().ads->createInterstitial(unitId_);
    // An interstitial still on screen outlives this handler; its events then find it gone.
    const engine::Ref<AdmobReq> self = engine::refTo(this);
    // Each subscription copies this lambda and with it the reference, never a bare `this`, so a
    // late event is dropped instead of reaching a destroyed component.
    auto log = [self](engine::LogType type, const std::string& line) {
        if (AdmobReq* me = self.get()) me->engine().log().write(type, line);
    };
    using engine::LogType;
    interstitial->onLoaded.subscribe([log] { log(LogType::Error, "Rekalm gösterimi  loading işlemitamam"); });
    interstitial->onFailedToLoad.subscribe([log](const std::string& message) {
        log(LogType::Info, "HandleInterstitialFailedToLoad event received with message: " + message);
        log(LogType::Error, "Rekalm gösterimi hatası");
    });
    interstitial->onOpening.subscribe([log] { log(LogType::Info, "HandleInterstitialOpened event received"); });
    interstitial->onClosed.subscribe([log] { log(LogType::Info, "HandleInterstitialClosing event received"); });
    interstitial->onClosed.subscribe([log] {
        log(LogType::Info, "HandleInterstitialClosed event received");
        log(LogType::Error, "Rekalm gösteriminden çıkıldı");
    });
    interstitial->onLeftApplication.subscribe(
        [log] { log(LogType::Info, "HandleInterstitialLeftApplication event received"); });
    // Loading comes after the subscriptions, so that an event raised early in the load is not
    // missed.
    interstitial->load(createAdRequest());
}

void AdmobReq::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        engine().log().error("yüklenmiş gösteriliyor demmekki sorun yok ");
    } else {
        engine().log().error("yüklenmemiş");
    }
    // Runs after both branches, so an ad that failed to load gets its next try here.
    RequestInterstitial();
}

void AdmobReq::reklamkontrol() {
    // The two low bits are zero just for multiples of 4: 8 & 3 is 0 and shows, 6 & 3 is 2 and does
    // not. Zero counts as a multiple.
    if ((reklamsayi & 3) == 0) ShowInterstitial();
}

} // namespace game
