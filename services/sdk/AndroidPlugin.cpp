/*
 * Holds what the Android clients have in common: the guarded static call, the activity lookup and
 * the reading of answers. Absence is passed along as an empty value instead of an error, so a
 * missing class or activity ends as empty text or false at the caller.
 */
#include "services/sdk/AndroidPlugin.h"

#include <mutex>

#include "platform/JavaActivity.h"
#include "platform/JavaProblems.h"
#include "platform/Platform.h"

namespace game {

AndroidClass::AndroidClass(const std::shared_ptr<platform::JavaBridge>& bridge, const char* name)
    : bridge_(bridge), class_(bridge->findClass(name)) {}

platform::JavaValue AndroidClass::call(const char* method, const std::vector<platform::JavaArg>& args) const {
    if (!class_) return {};
    // One null handle anywhere in the list cancels the whole call before Java is reached. With no
    // activity, showBanner(2) passes {null, 2} and gets back a default value.
    for (const platform::JavaArg& arg : args) {
        if (auto* object = std::get_if<platform::JavaRef>(&arg); object && !*object) return {};
    }
    return bridge_->callStatic(*class_, method, args);
}

platform::JavaRef activityForClient(const std::shared_ptr<platform::JavaBridge>& bridge) {
    platform::JavaRef activity = platform::currentJavaActivity(*bridge);
    if (activity) return activity;
    // Once per bridge: every client made while there is none would say the same.
    static std::mutex mutex;
    // Weak, so remembering the bridge does not keep it alive. Only the last one reported is
    // remembered: a new bridge is reported again.
    static std::weak_ptr<platform::JavaBridge> reportedFor;
    std::lock_guard lock(mutex);
    if (reportedFor.lock() != bridge) {
        reportedFor = bridge;
        platform::JavaProblems().report("no current activity: the Android clients' calls that hand it over do nothing");
    }
    return nullptr;
}

std::string textOf(const platform::JavaValue& answer) {
    const auto* text = std::get_if<std::string>(&answer);
    return text ? *text : std::string();
}

bool truthOf(const platform::JavaValue& answer) {
    // No conversion is made: the text "true" reads as false.
    const auto* truth = std::get_if<bool>(&answer);
    return truth && *truth;
}

std::shared_ptr<platform::JavaBridge> platformJava() { return platform::current().java; }

} // namespace game
