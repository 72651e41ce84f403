#include "platform/Platform.h"

#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/JavaBridge.h"
#include "platform/ScriptedAdNetwork.h"

namespace platform {

namespace {
Platform standIns() {
    return Platform{ScriptedAdNetwork::create(), std::make_shared<ConfiguredActivity>(std::nullopt),
                    std::make_shared<RecordingAddressOpener>(), GameConfig(),
                    std::make_shared<NoJavaBridge>()};
}
} // namespace

Platform& current() {
    static Platform platform = standIns();
    return platform;
}

void resetToStandIns() { current() = standIns(); }

} // namespace platform
