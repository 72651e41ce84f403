#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/sdk/CallbackHandOver.h"
#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkEvents.h"
#include "services/sdk/SdkListeners.h"

namespace game {

/// The service's rewarded video. Loads ask for `ConstantSdk::IDRewarded` as it is at each call;
/// the client's callbacks come back as the four events, on the game loop.
class RewaredAdControl : public RAdListener {
public:
    using ClientMaker = std::function<std::unique_ptr<RewardedAdClient>(RAdListener&)>;

    /// With the client SDKClientFactory makes.
    RewaredAdControl();
    explicit RewaredAdControl(const ClientMaker& make);
    /// Lets go of the client first, as SDKControl does.
    ~RewaredAdControl() override;
    RewaredAdControl(const RewaredAdControl&) = delete;
    RewaredAdControl& operator=(const RewaredAdControl&) = delete;

    engine::Event<RewaredAdControl*, const AdListenerEventAgr&> AdRewardedVideoAdFailedToLoad;
    engine::Event<RewaredAdControl*> AdRewardedFinish;
    engine::Event<RewaredAdControl*> AdRewardedVideoAdLoaded;
    engine::Event<RewaredAdControl*> AdRewardedVideoCloseWithoutRewarded;
    std::unique_ptr<RewardedAdClient> client;

    void setRewardedVideoListener();
    std::string getRewardedAdsInfo();
    void loadRewarded();
    void loadAndShowRewarded();
    void showRewarded();

    void onRewarded() override;
    void onRewardedVideoAdFailedToLoad(const std::string& param) override;
    void onRewardedVideoAdLoaded() override;
    void onVideoCloseWithOutRewarded() override;

private:
    CallbackHandOver handOver_;
};

} // namespace game
