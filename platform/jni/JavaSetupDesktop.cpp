/*
 * Starts the desktop's Java VM and installs the Java bridge in the current Platform. startJava()
 * gathers the class path and the system properties from the engine and the configuration, gets the
 * VM from desktopJvm() and builds a JniBridge on it. The platform's java and activity are set only
 * when both steps succeed; otherwise they stay as they were.
 */
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "platform/JavaActivity.h"
#include "platform/JavaSetup.h"
#include "platform/Platform.h"
#include "platform/jni/DesktopJvm.h"
#include "platform/jni/JniBridge.h"

namespace platform {

namespace {

// The first entry is also the one jarFolder() looks for to recognise an installed game.
constexpr const char* kJars[] = {"emberfrost-bridge.jar", "emberfrost-desktop-plugin.jar"};

/// An installed game keeps its jars beside its assets; a game run from its build tree finds
/// them where the build wrote them.
std::filesystem::path jarFolder(const engine::Engine& engine) {
    const std::filesystem::path installed = engine.assetPath("java");
    // With an error code, exists() does not throw: a path that cannot be examined counts as absent
    // and the build folder is used.
    std::error_code ec;
    if (std::filesystem::exists(installed / kJars[0], ec)) return installed;
    return EMBERFROST_JAVA_BUILD_DIR;
}

std::filesystem::path javaHome() {
    // A JAVA_HOME that is set but empty is ignored, like one that is not set.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) return home;
    return EMBERFROST_JAVA_HOME;
}

} // namespace

void startJava(engine::Engine& engine) {
    Platform& p = current();
    // A second call changes nothing once a JniBridge is in place.
    if (dynamic_cast<jni::JniBridge*>(p.java.get())) return;
    engine::Log& log = engine.log();
    jni::DesktopJvmOptions options;
    options.javaHome = javaHome();
    for (const char* jar : kJars) options.classPath.push_back(jarFolder(engine) / jar);
    const double delay = p.config.number("sdk.plugin_delay", 0, 30, log).value_or(0.8);
    // Seconds become whole milliseconds: the default of 0.8 is passed as 800.
    options.properties.push_back("emberfrost.plugin.delay_ms=" + std::to_string(static_cast<int>(delay * 1000)));
    options.properties.push_back("emberfrost.plugin.catalogue=" +
                                 engine.assetPath("config/desktop-catalogue.json").string());
    std::error_code ec;
    std::string assets = std::filesystem::absolute(engine.config().assetDir, ec).lexically_normal().string();
    // Normalising keeps a trailing slash, so a folder given as /opt/game/assets/ is passed as
    // /opt/game/assets. The size check leaves the root, a lone slash, as it is.
    if (assets.size() > 1 && assets.back() == '/') assets.pop_back();
    options.properties.push_back("emberfrost.plugin.assets=file://" + assets);
    if (auto id = p.config.text("app.application_id", kApplicationId, log)) {
        options.properties.push_back("emberfrost.application_id=" + *id);
    }
    std::string problem;
    JavaVM* vm = jni::desktopJvm(options, problem);
    if (!vm) {
        log.error("no Java VM for the Android clients: " + problem);
        return;
    }
    // With no loader given, create() takes the system class loader, which knows the jars on the
    // class path set above.
    std::shared_ptr<jni::JniBridge> bridge = jni::JniBridge::create(vm, nullptr);
    if (!bridge) return; // logged
    p.java = bridge;
    p.activity = std::make_shared<JavaActivity>(bridge);
    log.info("Java VM started for the Android clients, with the desktop stand-in for the service plugin");
}

} // namespace platform
