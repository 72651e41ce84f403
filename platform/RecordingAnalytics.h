#pragma once

#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

/// Analytics for tests and headless runs: keeps every event, in order.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        std::string parameter;
        AnalyticsValue value;
        bool operator==(const Event&) const = default;
    };

    void logEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value) override {
        events_.push_back({name, parameter, value});
    }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};

} // namespace platform
