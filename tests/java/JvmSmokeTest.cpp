/*
 * Starts a Java VM with just the bridge's jar on its class path and, if none comes back, prints
 * the reported problem.
 */
#include <gtest/gtest.h>
#include "platform/jni/DesktopJvm.h"
TEST(Jvm, Starts) {
    platform::jni::DesktopJvmOptions o;
    o.javaHome = EMBERFROST_JAVA_HOME;
    o.classPath = {std::string(EMBERFROST_JAVA_BUILD_DIR) + "/emberfrost-bridge.jar"};
    std::string problem;
    EXPECT_NE(platform::jni::desktopJvm(o, problem), nullptr) << problem;
}
