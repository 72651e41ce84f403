/*
 * Answers every class lookup with null, after one log line per class name.
 */
#include "platform/JavaBridge.h"

namespace platform {

std::shared_ptr<const JavaClass> NoJavaBridge::findClass(const std::string& name) {
    problems_.reportOnce("no Java VM: class " + name + " is not there, and what calls it does nothing");
    return nullptr;
}

} // namespace platform
