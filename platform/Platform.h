#pragma once

#include <memory>

#include "platform/GameConfig.h"

namespace platform {

class Activity;
class AddressOpener;
class AdNetwork;
class Analytics;
class JavaBridge;
class MailSender;
class PushMessaging;
class WebDownloader;

/// The outside components of the running application and the game's configuration. There is one
/// set per application, as there is one ad network client and one activity on a phone: start-up
/// installs it (installPlatform). Until then, and in tests that install nothing, it holds safe
/// stand-ins: an ad network on which nothing fills, no application id, addresses only logged,
/// downloads that fail, mail and analytics events only kept, push messaging that never calls,
/// and no Java (a bridge that finds no class).
struct Platform {
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<Activity> activity;
    std::shared_ptr<AddressOpener> addresses;
    std::shared_ptr<WebDownloader> downloads;
    std::shared_ptr<MailSender> mail;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<PushMessaging> push;
    GameConfig config;
    /// Java classes: the phone's, or the desktop's Java VM once startJava (JavaSetup.h) ran.
    std::shared_ptr<JavaBridge> java;
};

/// The application's platform. Game thread only.
Platform& current();

/// Puts the stand-ins back (tests that installed their own).
void resetToStandIns();

} // namespace platform
