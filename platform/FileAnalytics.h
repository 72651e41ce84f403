#pragma once

#include <filesystem>
#include <string>

#include "platform/Analytics.h"

namespace engine {
class DiskOps;
}

namespace platform {

/// The desktop's analytics: each event appended to a file in the data folder as one JSON line,
/// {"time": "2024-03-05T09:08:07Z", "event": "rate_app", "parameters": {"rate_app": 5}}, appended
/// and synced (the file, and the folder when the file is new) before logEvent returns, so an
/// event once logged survives a crash or a power cut. A write that fails is logged and the event
/// dropped; the game goes on.
class FileAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Events go to `folder`/analytics.jsonl; with an empty folder nowhere (logged once).
    explicit FileAnalytics(std::filesystem::path folder);
    FileAnalytics(std::filesystem::path folder, engine::DiskOps& disk);

    void logEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    engine::DiskOps* disk_;
    bool warned_ = false;
};

/// One event's line, without the line feed.
std::string analyticsLine(long long unixSeconds, const std::string& name, const std::string& parameter,
                          const AnalyticsValue& value);

} // namespace platform
