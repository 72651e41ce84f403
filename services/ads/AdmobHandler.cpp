/*
 * Runs the game's ads from configuration to display. awake reads the ids and settles which kinds
 * of ad are on, start then initializes the network and sends the first requests, and each request
 * checks its own flag before touching the network. Showing an ad is followed by a new request, so
 * that another can be loading for the next time.
 */
#include "services/ads/AdmobHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/Platform.h"
#include "services/ads/HelperAd.h"

namespace game {

namespace {
constexpr int kFirstLevel = 2;

platform::AdRequest emptyRequest() { return platform::AdRequestBuilder().build(); }
} // namespace

engine::Ref<AdmobHandler> AdmobHandler::instance;

void AdmobHandler::awake() {
    instance = engine::refTo(this);
    // Keeps the object across scene changes, so the ads it holds survive them and later level
    // loads still reach onSceneLoaded.
    engine().scenes().dontDestroyOnLoad(gameObject());
    const platform::GameConfig& config = platform::current().config;
    engine::Log& log = engine().log();
    const auto app = config.text("ads.app_id", platform::kAdAppId, log);
    const auto banner = config.text("ads.banner_id", platform::kAdUnitIdOrEmpty, log);
    const auto inter = config.text("ads.interstitial_id", platform::kAdUnitId, log);
    const auto rewarded = config.text("ads.rewarded_id", platform::kAdUnitId, log);
    // A missing value becomes an empty id; the flags below, not the strings, decide whether
    // requests are made.
    appId = app.value_or("");
    bannerId = banner.value_or("");
    interstitialId = inter.value_or("");
    rewardedVideoId = rewarded.value_or("");
    adsOn_ = app.has_value();
    if (!adsOn_) log.info("ads are off: no valid ads.app_id");
    // An unset banner id is no error: the request goes out without a unit, as it always did.
    bannerOn_ = adsOn_ && (banner.has_value() || !config.has("ads.banner_id"));
    interstitialOn_ = adsOn_ && inter.has_value();
    rewardedOn_ = adsOn_ && rewarded.has_value();
}

void AdmobHandler::start() {
    // Relies on awake having set the flags. Without an application id the network is not even
    // initialized.
    if (!adsOn_) return;
    platform::current().ads->initialize(appId);
    RequestBanner();
    RequestInterstitialAd();
    RequestRewardBasedVideo();
}

platform::RewardedVideoAd& AdmobHandler::rewardedVideo() const { return platform::current().ads->rewardedVideo(); }

void AdmobHandler::RequestBanner() {
    if (!bannerOn_) return;
    bannerView = platform::current().ads->createBanner(bannerId, platform::AdSize::Banner, platform::AdPosition::Top);
    bannerView->load(emptyRequest());
}

void AdmobHandler::RequestRewardBasedVideo() {
    if (rewardedOn_) rewardedVideo().load(emptyRequest(), rewardedVideoId);
}

void AdmobHandler::RequestInterstitialAd() {
    if (!interstitialOn_) return;
    interstitial = platform::current().ads->createInterstitial(interstitialId);
    interstitial->load(emptyRequest());
}

void AdmobHandler::ShowInterstitial() {
    // Null until the first interstitial request, and so for the whole run when interstitials are
    // off.
    if (!interstitial) {
        engine().log().error("AdmobHandler  method id : ShowInterstitial()");
        return;
    }
    if (interstitial->isLoaded()) interstitial->show();
    // Runs whether or not the ad was shown, so one that was still loading is given up for a fresh
    // one.
    RequestInterstitialAd();
}

void AdmobHandler::RequestAd() {
    // At most one ad is shown per call, the rewarded video first. With neither loaded, the call
    // only sends the requests.
    if (rewardedVideo().isLoaded()) {
        rewardedVideo().show();
    } else if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    }
    // Both kinds are requested again, whichever was shown; a kind that is switched off returns at
    // once.
    RequestRewardBasedVideo();
    RequestInterstitialAd();
}

void AdmobHandler::onSceneLoaded(int buildIndex, const std::string&) {
    // Scenes before the first level show no ad: index 1 returns here, index 2 goes on.
    if (buildIndex < kFirstLevel) return;
    // The routine receives the showing as a callback that captures this handler, so
    // ShowInterstitial picks whichever interstitial is current when it runs.
    startRoutine("HelperAd", HelperAd::AsyncTask(this, [this] { ShowInterstitial(); }));
}

} // namespace game
