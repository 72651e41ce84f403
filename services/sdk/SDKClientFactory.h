#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkListeners.h"

namespace engine {
class Log;
}
namespace platform {
class GameConfig;
}

namespace game {

/// Which clients the service facades get.
enum class SdkClientFamily {
    Logging,   ///< one log line per call, never a callback (the default)
    AdNetwork, ///< the ads served by the game's own ad network; the rest as the logging client
    Android,   ///< the service plugin's Android classes, through the platform's Java bridge
};

/// Makes the facades' clients, a new one on every call, of the family the setting names.
class SDKClientFactory {
public:
    /// Class-wide; from "sdk.clients" ("logging", "adnetwork" or "android") at start-up.
    static SdkClientFamily family;

    static std::unique_ptr<SDKClient> GetISDKClient(ISDKListener& listener);
    static std::unique_ptr<IntertitialAdClient> GetIAdClient(IAdListener& listener);
    static std::unique_ptr<BannerAdClient> GetIAdBannerClient();
    static std::unique_ptr<RewardedAdClient> GetRewardedAdClient(RAdListener& listener);

    /// The family a setting's text names, if any.
    static std::optional<SdkClientFamily> familyNamed(std::string_view name);
    /// Sets `family` from the configuration; a wrong value is logged and the default kept.
    static void configure(const platform::GameConfig& config, engine::Log& log);
};

} // namespace game
