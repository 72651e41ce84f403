// The builds without JNI (the browser; a desktop build without a JDK): there is no Java to start.

#include "engine/core/Engine.h"
#include "platform/JavaSetup.h"

namespace platform {

void startJava(engine::Engine& engine) {
    engine.log().error("this build has no Java: the Android clients find no classes and do nothing");
}

} // namespace platform
