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

/// Interstitials under named placements ("start_app", "game_over", "win_game"). Every operation
/// goes to the client; the client's callbacks come back as the three events, on the game loop.
class InterstitialAdControl : public IAdListener {
public:
    using Event = engine::Event<InterstitialAdControl*, const AdListenerEventAgr&>;
    using ClientMaker = std::function<std::unique_ptr<IntertitialAdClient>(IAdListener&)>;

    /// With the client SDKClientFactory makes.
    InterstitialAdControl();
    explicit InterstitialAdControl(const ClientMaker& make);
    /// Lets go of the client first, as SDKControl does.
    ~InterstitialAdControl() override;
    InterstitialAdControl(const InterstitialAdControl&) = delete;
    InterstitialAdControl& operator=(const InterstitialAdControl&) = delete;

    Event AdLoaded;
    Event AdError;
    Event AdDismissed;
    std::unique_ptr<IntertitialAdClient> client;

    void setAdListener();
    void loadAds(const std::string& param);
    void loadTimeAds();
    void showAds(const std::string& param);
    void showTimeAds();
    void LoadAndShowTimeAds();
    void loadAndShowAds(const std::string& param);
    void showTest(const std::string& str);
    void addDeviceTest(const std::string& str);

    void onLoaded(const std::string& param) override;
    void onError(const std::string& param, const std::string& error) override;
    void onDismissed(const std::string& param) override;

private:
    CallbackHandOver handOver_;
};

} // namespace game
