#pragma once

namespace engine {
class Engine;
}

namespace platform {

/// Gives the platform Java, for the Android clients. On the desktop: a Java VM with the bridge's
/// Java side and the stand-in for the service plugin (docs/java-bridge.md) becomes
/// `current().java`, and the activity it holds `current().activity`. Does nothing when Java is
/// there already; logs why and leaves the platform as it was when Java cannot start or the
/// build has none.
void startJava(engine::Engine& engine);

} // namespace platform
