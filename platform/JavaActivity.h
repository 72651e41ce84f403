#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Activity.h"
#include "platform/JavaBridge.h"

namespace platform {

/// The engine's player class, and its public static field that holds the current activity.
inline constexpr const char* kPlayerActivityClass = "org.emberfrost.app.GameActivity";
inline constexpr const char* kCurrentActivityField = "currentActivity";

/// The application's current activity, read from the player class now; null when there is none.
JavaRef currentJavaActivity(JavaBridge& bridge);

/// The activity as Java has it: read anew on every question, and asked its getPackageName().
class JavaActivity final : public Activity {
public:
    explicit JavaActivity(std::shared_ptr<JavaBridge> bridge) : bridge_(std::move(bridge)) {}
    std::optional<std::string> packageName() override;

private:
    std::shared_ptr<JavaBridge> bridge_;
};

} // namespace platform
