#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/JavaBridge.h"

namespace game {

// What the four Android clients share: the plugin's classes, found once when a client is made,
// and the current activity, read then.

/// One of the plugin's classes as a client holds it. A call on a class that is not there does
/// nothing (the bridge logged it once, when it was looked for), and so does a call that would
/// hand over an object the client does not have (a null handle: no current activity).
class AndroidClass {
public:
    AndroidClass(const std::shared_ptr<platform::JavaBridge>& bridge, const char* name);
    platform::JavaValue call(const char* method, const std::vector<platform::JavaArg>& args) const;

private:
    std::shared_ptr<platform::JavaBridge> bridge_;
    std::shared_ptr<const platform::JavaClass> class_;
};

/// The current activity, for a client made now; null when there is none (logged the first time).
platform::JavaRef activityForClient(const std::shared_ptr<platform::JavaBridge>& bridge);

/// A text answer, empty for anything else; a boolean answer, false for anything else.
std::string textOf(const platform::JavaValue& answer);
bool truthOf(const platform::JavaValue& answer);

/// The platform's Java bridge (the clients' default).
std::shared_ptr<platform::JavaBridge> platformJava();

} // namespace game
