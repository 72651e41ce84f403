/*
 * Lets the service facades run with no service behind them, by implementing the four client
 * interfaces with classes that only log. A facade calls through the interface and the call ends
 * there, with no ad state changed. SDKClientFactory gives out all four for the Logging family, and
 * DummyClient for the AdNetwork family too, which has no SDKClient of its own.
 */
#pragma once

#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkListeners.h"

namespace game {

// The logging clients: each operation writes one info line to the log and does nothing else.
// They keep their listener and never call it. Key values are never written.

class DummyClient final : public SDKClient {
public:
    // Construction logs a line as well, so the log shows each time a client is made.
    explicit DummyClient(ISDKListener& listener);
    void startSDK() override;
    void initSDK(const std::string& analyticsKey, const std::string& messagingAppId,
                 const std::string& apiKey) override;
    void initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4,
                        const std::string& s5) override;
    void logEvent(const std::string& s1, const std::string& s2) override;
    void exitApp() override;
    void showTest(const std::string& str) override;
    void showExitAds() override;
    void loadExitAds() override;
    bool isExitAdLoaded() override;
    std::string getMoreApp() override;
    std::string getRatingDialog() override;
    void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads, std::int32_t first,
                       std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds, std::int32_t back,
                       std::int32_t color) override;
    void setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t first,
                               std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds, std::int32_t back,
                               std::int32_t color) override;

private:
    // No method reads this reference; maybe_unused keeps compilers from warning about that. It
    // does not own the listener.
    [[maybe_unused]] ISDKListener& listener_;
};

// Keeps no record of placements: showAds after loadAds is just a second line. Code that waits for
// onLoaded, onError or onDismissed before going on will not go on with this client.
class DummyAdClient final : public IntertitialAdClient {
public:
    explicit DummyAdClient(IAdListener& listener);
    void setAdListener() override;
    void loadAds(const std::string& param) override;
    void loadAds() override;
    void loadAndShowAds(const std::string& param) override;
    void showAds(const std::string& param) override;
    void showAds() override;
    void showTest(const std::string& str) override;
    void addDeviceTest(const std::string& str) override;

private:
    [[maybe_unused]] IAdListener& listener_;
};

// Takes no listener, as a banner reports nothing back through this interface.
class DummyBannerAdClient final : public BannerAdClient {
public:
    DummyBannerAdClient();
    void showBanner(std::int32_t position) override;
    void hideBanner() override;
};

// With this client onRewarded does not come, and neither does the callback for a video closed
// early, so a reward flow stops after the request.
class DummyRewardedAdClient final : public RewardedAdClient {
public:
    explicit DummyRewardedAdClient(RAdListener& listener);
    void setRewardedVideoListener() override;
    std::string getRewardedAdsInfo() override;
    void loadAndShowRewarded(const std::optional<std::string>& video_ads_id) override;
    void showRewarded() override;
    void loadRewarded(const std::optional<std::string>& video_ads_id) override;

private:
    [[maybe_unused]] RAdListener& listener_;
};

} // namespace game
