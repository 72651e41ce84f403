/*
 * Reads the activity from the player class through the bridge and asks it for its package name,
 * giving up at the first step that finds nothing.
 */
#include "platform/JavaActivity.h"

namespace platform {

JavaRef currentJavaActivity(JavaBridge& bridge) {
    const auto player = bridge.findClass(kPlayerActivityClass);
    return player ? bridge.staticField(*player, kCurrentActivityField) : nullptr;
}

std::optional<std::string> JavaActivity::packageName() {
    const JavaRef activity = currentJavaActivity(*bridge_);
    if (!activity) return std::nullopt;
    JavaValue name = bridge_->call(activity, "getPackageName", {});
    // A null or failed call holds no string, so it and an empty name both read as absent.
    if (auto* text = std::get_if<std::string>(&name); text && !text->empty()) return *text;
    return std::nullopt;
}

} // namespace platform
