/*
 * Forwards rewarded video requests to the client and brings its callbacks back as events. The
 * client gets this object as its listener when it is made; each callback then hands handOver_ a
 * closure that raises the matching event.
 */
#include "services/sdk/RewaredAdControl.h"

#include "services/sdk/ConstantSdk.h"
#include "services/sdk/SDKClientFactory.h"

namespace game {

RewaredAdControl::RewaredAdControl()
    : RewaredAdControl([](RAdListener& l) { return SDKClientFactory::GetRewardedAdClient(l); }) {}

RewaredAdControl::RewaredAdControl(const ClientMaker& make) { client = make(*this); }

// handOver_ is declared after client and would be destroyed first, so the client is ended here
// while its callbacks still have somewhere to go.
RewaredAdControl::~RewaredAdControl() { client.reset(); }

void RewaredAdControl::setRewardedVideoListener() { client->setRewardedVideoListener(); }
std::string RewaredAdControl::getRewardedAdsInfo() { return client->getRewardedAdsInfo(); }
void RewaredAdControl::loadRewarded() { client->loadRewarded(ConstantSdk::IDRewarded); }
void RewaredAdControl::loadAndShowRewarded() { client->loadAndShowRewarded(ConstantSdk::IDRewarded); }
void RewaredAdControl::showRewarded() { client->showRewarded(); }

void RewaredAdControl::onRewarded() {
    handOver_.deliver([this] { AdRewardedFinish.raise(this); });
}

void RewaredAdControl::onRewardedVideoAdFailedToLoad(const std::string& param) {
    // The failure message travels in the second field, where the interstitial events carry the
    // placement.
    handOver_.deliver([this, param] { AdRewardedVideoAdFailedToLoad.raise(this, AdListenerEventAgr{"", param, ""}); });
}

void RewaredAdControl::onRewardedVideoAdLoaded() {
    handOver_.deliver([this] { AdRewardedVideoAdLoaded.raise(this); });
}

void RewaredAdControl::onVideoCloseWithOutRewarded() {
    handOver_.deliver([this] { AdRewardedVideoCloseWithoutRewarded.raise(this); });
}

} // namespace game
