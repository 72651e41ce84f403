#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/PlatformSetup.h"
#include "platform/ScriptedAdNetwork.h"
#include "services/ads/AdmobHandler.h"
#include "services/sdk/SDKClientFactory.h"
#include "tests/support/Playground.h"

namespace game::testing {

/// The game headless over a scripted ad network on which everything fills, a load in one frame and
/// a full-screen ad closing itself after `showFrames`. Puts the class-wide ad state back afterwards.
class AdsPlayground : public Playground {
protected:
    static platform::ScriptedAds filling() {
        platform::ScriptedAds s;
        s.banner = s.interstitial = s.rewarded = {{true, ""}};
        s.showFrames = 10;
        return s;
    }
    void SetUp() override {
        Playground::SetUp();
        useNetwork(filling());
    }
    void TearDown() override {
        SDKClientFactory::family = SdkClientFamily::Logging;
        platform::resetToStandIns();
    }
    /// A new network, initialised as the handler left the one before unless `initialised` is false.
    void useNetwork(const platform::ScriptedAds& script, bool initialised = true) {
        network = platform::ScriptedAdNetwork::create(script);
        if (initialised) network->initialize("ca-app-pub-4821937365012846~3057719264");
        platform::useAdNetwork(engine, network);
        // A handler that has started asks the new network for its ads, as it would have at start.
        if (AdmobHandler* h = AdmobHandler::instance.get(); h && h->hasStarted() && initialised) {
            h->RequestInterstitialAd();
            h->RequestRewardBasedVideo();
        }
    }
    AdmobHandler& handler() { return *AdmobHandler::instance; }
    const platform::AdCounts& counts() const { return network->counts(); }

    std::shared_ptr<platform::ScriptedAdNetwork> network;
};

} // namespace game::testing
