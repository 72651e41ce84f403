/*
 * Forwards the rating window's events to the platform's analytics, using the same text as event
 * name and parameter name.
 */
#include "services/rating/AnalyticsManager.h"

#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace game {

void AnalyticsManager::ReportRateApp(int stars) {
    platform::current().analytics->logEvent("rate_app", "rate_app", static_cast<long long>(stars));
}

void AnalyticsManager::ReportRateType(const std::string& type) {
    platform::current().analytics->logEvent("rate_type", "rate_type", type);
}

} // namespace game
