/*
 * Looks up the four service values, each by its key and expected form.
 */
#include "services/sdk/SdkSettings.h"

#include "platform/GameConfig.h"

namespace game {

SdkSettings SdkSettings::fromConfig(const platform::GameConfig& config, engine::Log& log) {
    // Filled by position: all four fields share one type, so swapped lines would still compile.
    return SdkSettings{config.text("sdk.analytics_key", platform::kAnalyticsKey, log),
                       config.text("sdk.messaging_app_id", platform::kMessagingAppId, log),
                       config.text("sdk.api_key", platform::kApiKey, log),
                       config.text("sdk.rewarded_id", platform::kAdUnitId, log)};
}

} // namespace game
