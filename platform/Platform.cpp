#include "platform/Platform.h"

#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/JavaBridge.h"
#include "platform/PushMessaging.h"
#include "platform/RecordingAnalytics.h"
#include "platform/ScriptedAdNetwork.h"
#include "platform/ScriptedDownloader.h"
#include "platform/ScriptedMailSender.h"

namespace platform {

namespace {
Platform standIns() {
    // The values follow the order in which Platform declares its members, so a new member must be
    // added at the same place here.
    return Platform{ScriptedAdNetwork::create(),
                    std::make_shared<ConfiguredActivity>(std::nullopt),
                    std::make_shared<RecordingAddressOpener>(),
                    std::make_shared<ScriptedDownloader>(),
                    std::make_shared<ScriptedMailSender>(),
                    std::make_shared<RecordingAnalytics>(),
                    std::make_shared<LocalPushMessaging>(),
                    GameConfig(),
                    std::make_shared<NoJavaBridge>()};
}
} // namespace

Platform& current() {
    static Platform platform = standIns();
    return platform;
}

void resetToStandIns() { current() = standIns(); }

} // namespace platform
