/*
 * Handles ads and the choice after a death. startAds() prepares the banner and the interstitial;
 * die() then offers a revive if a rewarded video is loaded, or ends the game. Accepting subscribes
 * to the video's reward and close events, which can come in either order, and the deferred tasks
 * settle the outcome: revive if the reward came, game over if not. Declining goes to game over, by
 * way of the interstitial when it is ready.
 */
#include "level/InputManager.h"

#include <utility>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/AdNetwork.h"
#include "services/ads/AdmobHandler.h"
#include "services/ads/HelperAd.h"

// The level controller's ads: the banner, the "game_over" interstitial, and what follows a
// death: the revive prompt backed by the shared rewarded video, or the game-over popup.

namespace game {

namespace {
constexpr const char* kGameOverAd = "game_over";
constexpr int kFirstIndexWithBanner = 4;
constexpr int kBannerPosition = 2;
} // namespace

// Called from start() after levelindex is set. The handlers are subscribed and isLoadGo is cleared
// before loading begins, so a load that reports back at once is not lost.
void InputManager::startAds() {
    banner = std::make_unique<BannerAdControl>();
    fullads = std::make_unique<InterstitialAdControl>();
    fullads->setAdListener();
    fullads->AdLoaded.subscribe([this](InterstitialAdControl* s, const AdListenerEventAgr& e) { HandleAdLoaded(s, e); });
    fullads->AdDismissed.subscribe(
        [this](InterstitialAdControl* s, const AdListenerEventAgr& e) { HandleAdDismissed(s, e); });
    fullads->AdError.subscribe([this](InterstitialAdControl* s, const AdListenerEventAgr& e) { HandleAdError(s, e); });
    isLoadGo = false;
    fullads->loadAds(kGameOverAd);
    if (levelindex >= kFirstIndexWithBanner) {
        banner->showBanner(kBannerPosition);
    } else {
        banner->hideBanner();
    }
}

void InputManager::onDestroy() { dropRewardedHandlers(); }

void InputManager::die() {
    ++deaths_;
    engine().log().info("a character's death has played out");
    AdmobHandler* ads = AdmobHandler::instance.get();
    const bool loaded = ads && ads->rewardedVideo().isLoaded();
    // No video for this death, but one is requested for a later one.
    if (!loaded && ads) ads->RequestRewardBasedVideo();
    // A second death while a popup is up still counts in deaths_, but does not change the choice
    // already on screen.
    if (showing(popHS) || showing(popGO)) return;
    if (popHS) popHS->setActive(loaded);
    if (popGO) popGO->setActive(!loaded);
}

void InputManager::yesHoiSinh() {
    click();
    AdmobHandler* ads = AdmobHandler::instance.get();
    if (!ads) return;
    platform::RewardedVideoAd& video = ads->rewardedVideo();
    // Removes handlers left from an earlier accept, so one video cannot be answered twice.
    dropRewardedHandlers();
    rewardEarned_ = false;
    // The video belongs to the whole run: a handler that outlives this level finds it gone.
    const engine::Ref<InputManager> self = engine::refTo(this);
    rewardedHandler_ = video.onRewarded.subscribe([self](const platform::Reward& reward) {
        if (InputManager* level = self.get()) level->RewardedVideo_OnAdRewarded(reward);
    });
    closedHandler_ = video.onClosed.subscribe([self] {
        if (InputManager* level = self.get()) level->RewardedVideo_OnAdClosed();
    });
    video.show();
}

void InputManager::dropRewardedHandlers() {
    AdmobHandler* ads = AdmobHandler::instance.get();
    if (!ads) return;
    platform::RewardedVideoAd& video = ads->rewardedVideo();
    // The stored ids are reset to 0 as they are used, so a repeated call does not name an old
    // subscription again.
    video.onRewarded.unsubscribe(std::exchange(rewardedHandler_, 0));
    video.onClosed.unsubscribe(std::exchange(closedHandler_, 0));
}

void InputManager::RewardedVideo_OnAdRewarded(const platform::Reward&) {
    // Also drops the close handler: when the reward comes first, the later close is not handled
    // and only the revive runs.
    dropRewardedHandlers();
    rewardEarned_ = true;
    startRoutine("HelperAd", HelperAd::AsyncTask(this, [this] {
                     revive();
                     if (AdmobHandler* ads = AdmobHandler::instance.get()) ads->RequestRewardBasedVideo();
                 }));
}

void InputManager::RewardedVideo_OnAdClosed() {
    // The reward may come just after the close: its handler stays until the frame after.
    if (AdmobHandler* ads = AdmobHandler::instance.get()) ads->rewardedVideo().onClosed.unsubscribe(closedHandler_);
    closedHandler_ = 0;
    startRoutine("HelperAd", HelperAd::AsyncTask(this, [this] {
                     // Checked when the task runs, not when the video closes, so a reward that
                     // arrives in between still counts.
                     if (rewardEarned_) return; // the reward's own task revives and asks for the next video
                     dropRewardedHandlers();
                     // Borrows the interstitial's dismissal path, which swaps the revive prompt
                     // for the game-over popup. The name must be kGameOverAd or the handler
                     // ignores the call.
                     HandleAdDismissed(nullptr, AdListenerEventAgr{"", kGameOverAd, ""});
                     if (AdmobHandler* ads = AdmobHandler::instance.get()) ads->RequestRewardBasedVideo();
                 }));
}

// The characters come back only once the video has been watched to the end.
void InputManager::revive() {
    if (engine::GameObject* f = Pfire.get()) {
        if (auto* character = f->getComponent<FireController>()) character->hoisinh();
    }
    if (engine::GameObject* i = Pwater.get()) {
        if (auto* character = i->getComponent<IceController>()) character->hoisinh();
    }
}

void InputManager::noHoiSinh() {
    click();
    // With no interstitial loaded, game over shows at once. Otherwise the popup waits for
    // HandleAdDismissed().
    if (!isLoadGo) {
        if (popHS) popHS->setActive(false);
        if (popGO) popGO->setActive(true);
        return;
    }
    if (AdmobHandler* ads = AdmobHandler::instance.get()) ads->ShowInterstitial();
    if (fullads) fullads->showAds(kGameOverAd);
    // The loaded ad is used up, so another decline takes the direct way.
    isLoadGo = false;
}

void InputManager::HandleAdLoaded(InterstitialAdControl*, const AdListenerEventAgr& e) {
    engine().log().info(e.param);
    // The same ad object also loads the win ad in btnNext(), which must not mark "game_over" as
    // ready.
    if (e.param != kGameOverAd) return;
    engine().log().info("Loaded");
    isLoadGo = true;
}

void InputManager::HandleAdDismissed(InterstitialAdControl*, const AdListenerEventAgr& e) {
    if (e.param != kGameOverAd) return;
    if (popHS) popHS->setActive(false);
    if (popGO) popGO->setActive(true);
}

// Nothing to undo: a failed load leaves isLoadGo false, and noHoiSinh() then goes straight to the
// popup.
void InputManager::HandleAdError(InterstitialAdControl*, const AdListenerEventAgr&) {}

} // namespace game
