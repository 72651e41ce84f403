#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

/// The application's current activity, as far as the game asks it anything: its application id
/// (the package name that store pages are addressed by). On a phone it comes from the running
/// activity; read anew on every call.
class Activity {
public:
    virtual ~Activity() = default;
    /// Absent when it cannot be read.
    virtual std::optional<std::string> packageName() = 0;
};

/// The desktop's activity: the application id of the game's configuration.
class ConfiguredActivity final : public Activity {
public:
    explicit ConfiguredActivity(std::optional<std::string> applicationId) : id_(std::move(applicationId)) {}
    std::optional<std::string> packageName() override { return id_; }

private:
    std::optional<std::string> id_;
};

} // namespace platform
