#pragma once

#include <memory>

#include "platform/JavaBridge.h"
#include "services/sdk/AndroidListenerProxies.h"
#include "services/sdk/AndroidPlugin.h"
#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkListeners.h"

namespace game {

// The "android" client family: every operation is one call of a static method of the service
// plugin's Android classes, through the platform's Java bridge (docs/java-bridge.md), and the
// plugin's answers come back through the listener proxies. Each client reads the current
// activity and finds its classes once, when it is made; a client made before the activity
// changes keeps the old one. Nothing reports failure to the caller: a class or method that is
// not there is logged once and does nothing, a Java exception is logged with the method's name.
// The plugin may keep a listener for ever: a client that goes stops its proxy first, so a late
// callback is dropped, never delivered to a facade that has gone.

/// What the plugin is started with; its meaning is the plugin's.
inline constexpr std::int32_t kPluginStartCode = 103;

class AndroidSDKClient final : public SDKClient {
public:
    explicit AndroidSDKClient(ISDKListener& listener, std::shared_ptr<platform::JavaBridge> bridge = platformJava());
    ~AndroidSDKClient() override;
    void startSDK() override;
    void initSDK(const std::string& analyticsKey, const std::string& messagingAppId,
                 const std::string& apiKey) override;
    void initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4,
                        const std::string& s5) override;
    void logEvent(const std::string& s1, const std::string& s2) override;
    void exitApp() override;
    /// Does nothing on Android.
    void showTest(const std::string&) override {}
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
    platform::JavaProxy newListener() const { return {SDKListener::interfaceName, listener}; }

    platform::JavaRef activity;
    AndroidClass sdk;
    AndroidClass ads;
    AndroidClass fb_tracking;
    std::shared_ptr<SDKListener> listener; ///< forwards to the facade's listener
};

class AndroidInterstitialAdClient final : public IntertitialAdClient {
public:
    explicit AndroidInterstitialAdClient(IAdListener& listener,
                                         std::shared_ptr<platform::JavaBridge> bridge = platformJava());
    ~AndroidInterstitialAdClient() override;
    void setAdListener() override;
    void loadAds(const std::string& param) override;
    void loadAds() override;
    void loadAndShowAds(const std::string& param) override;
    void showAds(const std::string& param) override;
    void showAds() override;
    /// Does nothing on Android.
    void showTest(const std::string&) override {}
    void addDeviceTest(const std::string& str) override;

private:
    platform::JavaRef activity;
    AndroidClass ads;
    AndroidClass adSetting;
    std::shared_ptr<AdListener> listener;
};

class AndroidBannerAdClient final : public BannerAdClient {
public:
    explicit AndroidBannerAdClient(std::shared_ptr<platform::JavaBridge> bridge = platformJava());
    void showBanner(std::int32_t position) override;
    void hideBanner() override;

private:
    platform::JavaRef activity;
    AndroidClass ads;
};

class AndroidRewaredAdClient final : public RewardedAdClient {
public:
    explicit AndroidRewaredAdClient(RAdListener& listener, std::shared_ptr<platform::JavaBridge> bridge = platformJava());
    ~AndroidRewaredAdClient() override;
    void setRewardedVideoListener() override;
    std::string getRewardedAdsInfo() override;
    /// An absent unit id goes as Java's null.
    void loadAndShowRewarded(const std::optional<std::string>& video_ads_id) override;
    void showRewarded() override;
    void loadRewarded(const std::optional<std::string>& video_ads_id) override;

private:
    platform::JavaRef activity;
    AndroidClass ads;
    std::shared_ptr<AdRewardedListener> listener;
};

} // namespace game
