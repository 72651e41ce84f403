#pragma once

#include <string>
#include <variant>

namespace platform {

/// What an analytics event's parameter carries.
using AnalyticsValue = std::variant<long long, std::string>;

/// The engine-side analytics service: custom events with one named parameter. Sending is fire
/// and forget; nothing comes back.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value) = 0;
};

} // namespace platform
