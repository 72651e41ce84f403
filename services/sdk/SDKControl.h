#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/sdk/CallbackHandOver.h"
#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkEvents.h"
#include "services/sdk/SdkListeners.h"

namespace game {

/// The service's start-up, analytics, exit ad, catalogue and rating facade. Every operation goes to
/// its client unchanged; the client's start-up report comes back as `onFinish`, on the game loop.
/// (The listener that hears the report is a part of the facade, as the event has the listener
/// operation's name.)
class SDKControl {
public:
    using ClientMaker = std::function<std::unique_ptr<SDKClient>(ISDKListener&)>;

    /// With the client SDKClientFactory makes.
    SDKControl();
    /// With the client `make` makes for this facade.
    explicit SDKControl(const ClientMaker& make);
    /// Lets go of the client first: a callback under way on another thread ends before the
    /// listener and the hand-over go.
    ~SDKControl();
    SDKControl(const SDKControl&) = delete;
    SDKControl& operator=(const SDKControl&) = delete;

    engine::Event<SDKControl*, const SDKInitListenerEventArgs&> onFinish;
    std::unique_ptr<SDKClient> client;
    std::string packagename; ///< the application id, set by RateGame

    void startSDK();
    void initSDK(const std::string& analyticsKey, const std::string& messagingAppId, const std::string& apiKey);
    void initializeTracking(const std::string& s1, const std::string& s2, const std::string& s3,
                            const std::string& s4, const std::string& s5);
    /// The analytics event.
    void LogEventTracking(const std::string& s1, const std::string& s2);
    void exitApp();
    void showTest(const std::string& str);
    void showExitAds();
    void loadExitAds();
    bool isExitAdsLoad();
    std::string getMoreApp();
    std::string getRatingDialog();
    void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads, std::int32_t first,
                       std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds, std::int32_t back,
                       std::int32_t color);
    void setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t first,
                               std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds, std::int32_t back,
                               std::int32_t color);
    /// Opens the game's store page ("market://details?id=" and the application id) with the
    /// platform's address opener. When the application id cannot be read, logs why and opens nothing.
    void RateGame();

    /// What the client reports to.
    ISDKListener& listener() { return listener_; }

private:
    struct Listener final : ISDKListener {
        explicit Listener(SDKControl& owner) : owner_(owner) {}
        void onFinish(int intfinish, const std::string& str) override;
        SDKControl& owner_;
    };
    std::optional<std::string> GetPackageName();

    Listener listener_{*this};
    CallbackHandOver handOver_;
};

} // namespace game
