#pragma once

#include <optional>
#include <string>

namespace engine {
class Log;
}
namespace platform {
class GameConfig;
}

namespace game {

/// The values the service is started with, from the configuration: "sdk.analytics_key",
/// "sdk.messaging_app_id", "sdk.api_key" and "sdk.rewarded_id". Each is checked against its form;
/// one that is missing or of the wrong form reads as absent (the latter logged, never shown).
/// The keys are secrets: keep them out of the log and of the source.
struct SdkSettings {
    std::optional<std::string> analyticsKey;
    std::optional<std::string> messagingAppId;
    std::optional<std::string> apiKey;
    std::optional<std::string> rewardedId;

    static SdkSettings fromConfig(const platform::GameConfig& config, engine::Log& log);
    /// The three start-up values are all there.
    bool canStart() const { return analyticsKey && messagingAppId && apiKey; }
};

} // namespace game
