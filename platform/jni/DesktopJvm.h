#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <jni.h>

namespace platform::jni {

/// What the desktop's Java VM is started with.
struct DesktopJvmOptions {
    std::filesystem::path javaHome; ///< the JDK or JRE whose lib/server/libjvm.so is loaded
    std::vector<std::filesystem::path> classPath;
    std::vector<std::string> properties; ///< "name=value", as -D options
};

/// The process's Java VM on the desktop, started by the first call through the invocation API
/// from the JDK's libjvm, which is loaded only then, so the game runs without a JDK when it asks
/// for no Java. A process has one VM for its whole life: later calls get the same VM whatever
/// they ask. The thread that starts it is attached to it. Null, with why in `problem`, when it
/// cannot start (and every later call says the same).
JavaVM* desktopJvm(const DesktopJvmOptions& options, std::string& problem);

} // namespace platform::jni
