#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The service's four kinds of client, one per facade; SDKClientFactory makes them. Called on the
// game loop only. None reports failure to its caller: failures come back through the listeners.

class SDKClient {
public:
    virtual ~SDKClient() = default;
    virtual void startSDK() = 0;
    virtual void initSDK(const std::string& analyticsKey, const std::string& messagingAppId,
                         const std::string& apiKey) = 0;
    virtual void initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3,
                                const std::string& s4, const std::string& s5) = 0;
    virtual void logEvent(const std::string& s1, const std::string& s2) = 0;
    virtual void exitApp() = 0;
    virtual void showTest(const std::string& str) = 0;
    virtual void showExitAds() = 0;
    virtual void loadExitAds() = 0;
    virtual bool isExitAdLoaded() = 0;
    /// The more-apps catalogue as JSON text; empty when there is none.
    virtual std::string getMoreApp() = 0;
    virtual std::string getRatingDialog() = 0;
    virtual void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                               std::int32_t first, std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds,
                               std::int32_t back, std::int32_t color) = 0;
    virtual void setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t first,
                                       std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds,
                                       std::int32_t back, std::int32_t color) = 0;
};

class IntertitialAdClient {
public:
    virtual ~IntertitialAdClient() = default;
    virtual void setAdListener() = 0;
    virtual void loadAds(const std::string& param) = 0;
    virtual void loadAds() = 0;
    virtual void loadAndShowAds(const std::string& param) = 0;
    virtual void showAds(const std::string& param) = 0;
    virtual void showAds() = 0;
    virtual void showTest(const std::string& str) = 0;
    virtual void addDeviceTest(const std::string& str) = 0;
};

class BannerAdClient {
public:
    virtual ~BannerAdClient() = default;
    virtual void showBanner(std::int32_t position) = 0;
    virtual void hideBanner() = 0;
};

class RewardedAdClient {
public:
    virtual ~RewardedAdClient() = default;
    virtual void setRewardedVideoListener() = 0;
    virtual std::string getRewardedAdsInfo() = 0;
    /// The unit id is absent when none has been configured yet.
    virtual void loadAndShowRewarded(const std::optional<std::string>& video_ads_id) = 0;
    virtual void showRewarded() = 0;
    virtual void loadRewarded(const std::optional<std::string>& video_ads_id) = 0;
};

} // namespace game
