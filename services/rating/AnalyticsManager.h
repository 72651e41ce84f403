#pragma once

#include <string>

namespace game {

/// The rating window's reports to the engine's analytics service: fire and forget.
struct AnalyticsManager {
    /// "rate_app" with the number of stars.
    static void ReportRateApp(int stars);
    /// "rate_type" with the player's choice ("Rate later", "Rated and close", ...).
    static void ReportRateType(const std::string& type);
};

} // namespace game
