#pragma once

#include <memory>

#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkListeners.h"

namespace game {

// The "adnetwork" client family: the service's ads served by the game's own ad network client
// (the local house-ad network on the desktop, the scripted one in tests), so that the service's
// placements can be played end to end. As with a service that runs beside the game, the ads and
// the banner belong to the application, not to the client: an ad asked for keeps loading and
// showing after its client has gone, and the latest listener set hears the callbacks.

class NetworkInterstitialAdClient final : public IntertitialAdClient {
public:
    explicit NetworkInterstitialAdClient(IAdListener& listener) : listener_(listener) {}
    /// From now on this client's listener hears every placement's callbacks.
    void setAdListener() override;
    /// Loads an interstitial for the placement, unless one is loading or loaded.
    void loadAds(const std::string& param) override;
    /// The placement "Time_ads".
    void loadAds() override;
    /// Shows the placement's ad once loaded (at once when it is).
    void loadAndShowAds(const std::string& param) override;
    /// Shows the placement's ad when it is loaded; else nothing.
    void showAds(const std::string& param) override;
    void showAds() override;
    void showTest(const std::string&) override {}
    /// Adds a test device to the requests of later loads.
    void addDeviceTest(const std::string& str) override;

private:
    IAdListener& listener_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

/// Position 1 is the bottom of the screen, any other the top; a smart banner.
class NetworkBannerAdClient final : public BannerAdClient {
public:
    void showBanner(std::int32_t position) override;
    void hideBanner() override;
};

class NetworkRewardedAdClient final : public RewardedAdClient {
public:
    explicit NetworkRewardedAdClient(RAdListener& listener) : listener_(listener) {}
    void setRewardedVideoListener() override;
    std::string getRewardedAdsInfo() override { return {}; }
    void loadAndShowRewarded(const std::optional<std::string>& video_ads_id) override;
    void showRewarded() override;
    void loadRewarded(const std::optional<std::string>& video_ads_id) override;

private:
    RAdListener& listener_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

} // namespace game
