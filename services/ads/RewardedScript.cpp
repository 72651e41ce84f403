/*
 * Drives a rewarded video from a test panel and shows its progress in a label. start makes the
 * facade, shares it as ConstantSdk::rewardAds and subscribes four handlers that capture the panel;
 * onDestroy takes them off again. The button methods go through the shared pointer, whereas the
 * subscriptions belong to the facade remembered in ads_, and the two differ once the shared
 * pointer has been replaced.
 */
#include "services/ads/RewardedScript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Text.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/RewaredAdControl.h"

namespace game {

void RewardedScript::describe(engine::Fields<RewardedScript>& f) {
    f.field("txtCheckCompleted", &RewardedScript::txtCheckCompleted);
}

void RewardedScript::label(const char* text) {
    // The label may be unset or already destroyed; the text is then dropped.
    if (engine::Text* t = txtCheckCompleted.get()) t->text = text;
}

void RewardedScript::start() {
    label("AAAAAAAAA");
    engine().log().info("Khoi tao va set event rewared");
    ConstantSdk::rewardAds = std::make_shared<RewaredAdControl>();
    // Held weakly, so the panel does not keep the facade alive. If it has gone by onDestroy, lock
    // gives null and there is nothing left to unsubscribe from.
    ads_ = ConstantSdk::rewardAds;
    RewaredAdControl& ads = *ConstantSdk::rewardAds;
    ads.setRewardedVideoListener();
    // The handlers hold a bare `this`, so each returned subscription must be kept for onDestroy.
    failed_ = ads.AdRewardedVideoAdFailedToLoad.subscribe([this](RewaredAdControl*, const AdListenerEventAgr&) {
        // The record has no text of its own: the label ends with its type's name.
        if (engine::Text* t = txtCheckCompleted.get()) {
            // The label gets both parts without a space between them, the log line only the first.
            t->text = kLoadFailed;
            t->text += "AdListenerEventAgr";
        }
        engine().log().info(kLoadFailed);
    });
    finished_ = ads.AdRewardedFinish.subscribe([this](RewaredAdControl*) {
        label("XEM xong Video Ads ");
        engine().log().info("Xem xong video - Show phần thưởng");
    });
    loaded_ = ads.AdRewardedVideoAdLoaded.subscribe([this](RewaredAdControl*) {
        label(kLoaded);
        engine().log().info(kLoaded);
    });
    closed_ = ads.AdRewardedVideoCloseWithoutRewarded.subscribe([this](RewaredAdControl*) { label("Closed Video ads."); });
}

void RewardedScript::onDestroy() {
    // The facade is shared and outlives the panel: the panel's handlers go with it.
    if (auto ads = ads_.lock()) {
        ads->AdRewardedVideoAdFailedToLoad.unsubscribe(failed_);
        ads->AdRewardedFinish.unsubscribe(finished_);
        ads->AdRewardedVideoAdLoaded.unsubscribe(loaded_);
        ads->AdRewardedVideoCloseWithoutRewarded.unsubscribe(closed_);
    }
}

void RewardedScript::LoadRewarded() {
    // Without a facade a press does nothing.
    if (ConstantSdk::rewardAds) ConstantSdk::rewardAds->loadRewarded();
}
void RewardedScript::ShowRewarded() {
    if (ConstantSdk::rewardAds) ConstantSdk::rewardAds->showRewarded();
}
void RewardedScript::LoadAndShowRewarded() {
    if (ConstantSdk::rewardAds) ConstantSdk::rewardAds->loadAndShowRewarded();
}

} // namespace game
