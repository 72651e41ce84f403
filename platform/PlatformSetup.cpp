/*
 * Chooses and installs the components of a run. The configuration is loaded first, since the
 * application id, store page, mail server and ad network are read from it; headless runs then take
 * recording and scripted components and return early, while window runs go on to real addresses,
 * the network and the configured ads. Both paths end in useAdNetwork, which ties the network to
 * the overlay. The Java bridge is left as it was.
 */
#include "platform/PlatformSetup.h"

#include <cstdio>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/Activity.h"
#include "platform/AdOverlay.h"
#include "platform/AddressOpener.h"
#include "platform/LocalAdNetwork.h"
#include "platform/DesktopPushMessaging.h"
#include "platform/FileAnalytics.h"
#include "platform/Platform.h"
#include "platform/ScriptedAdNetwork.h"
#include "platform/ScriptedDownloader.h"
#include "platform/ScriptedMailSender.h"
#ifdef __EMSCRIPTEN__
#include "platform/MailLinkSender.h"
#else
#include "platform/curl/CurlDownloader.h"
#include "platform/curl/SmtpMailSender.h"
#endif

namespace platform {

namespace {

/// Downloads and mail of a window run: libcurl on the desktop; in the browser, which has no
/// libcurl and no SMTP, no downloads (the panels keep their own pictures and links) and the
/// feedback handed to the player's mail program.
void installNetwork(Platform& p, engine::Log& log) {
#ifdef __EMSCRIPTEN__
    (void)log;
    p.downloads = std::make_shared<ScriptedDownloader>("the browser build downloads nothing");
    // Shares the opener already in the platform, so p.addresses must be set before this function
    // runs.
    p.mail = std::make_shared<MailLinkSender>(p.addresses);
#else
    p.downloads = std::make_shared<CurlDownloader>();
    SmtpServer server;
    // An absent or malformed server name becomes an empty host; the sender is installed either
    // way.
    server.host = p.config.text("mail.server", kHostName, log).value_or("");
    p.mail = std::make_shared<SmtpMailSender>(server);
#endif
}

std::string desktopPushToken() {
    std::random_device random;
    char token[32];
    // Each %08x prints eight hex digits of one 32-bit draw, so the token has 8 + 16 = 24
    // characters and fits with its terminator. It is drawn anew at each call.
    std::snprintf(token, sizeof token, "desktop-%08x%08x", random(), random());
    return token;
}

} // namespace

void installPlatform(engine::Engine& engine) {
    engine::Log& log = engine.log();
    const auto& dataDir = engine.config().dataDir;
    Platform& p = current();
    // Replaces the configuration before anything below reads it. Without a data folder the
    // override path is empty rather than a bare file name, which would be looked up in the working
    // directory.
    p.config = GameConfig::load(engine.assetPath("config/game.json"),
                                dataDir.empty() ? std::filesystem::path() : dataDir / GameConfig::kFileName, log);
    p.activity = std::make_shared<ConfiguredActivity>(p.config.text("app.application_id", kApplicationId, log));
    p.analytics = std::make_shared<FileAnalytics>(dataDir);
    p.push = std::make_shared<DesktopPushMessaging>(desktopPushToken());
    if (engine.config().headless) {
        // Nothing leaves the machine: no download answers, mail kept and taken as sent.
        p.addresses = std::make_shared<RecordingAddressOpener>();
        p.downloads = std::make_shared<ScriptedDownloader>("no network in headless runs");
        p.mail = std::make_shared<ScriptedMailSender>();
        useAdNetwork(engine, ScriptedAdNetwork::create());
        return;
    }
#ifdef __EMSCRIPTEN__
    constexpr bool kMailLinks = true;
#else
    constexpr bool kMailLinks = false;
#endif
    p.addresses = std::make_shared<DesktopAddressOpener>(p.config.text("store.web_page", kHttpsAddress, log), kMailLinks);
    installNetwork(p, log);
    // A missing or unknown name reads as absent and falls back to "local", so only an exact
    // "scripted" selects the other network.
    if (p.config.choice("ads.network", {"local", "scripted"}, log).value_or("local") == "scripted") {
        useAdNetwork(engine, ScriptedAdNetwork::create());
    } else {
        useAdNetwork(engine, LocalAdNetwork::create(LocalAdSettings::fromConfig(p.config, log)));
    }
}

void useAdNetwork(engine::Engine& engine, std::shared_ptr<SimulatedAdNetwork> network) {
    // Copied here, because the platform and the overlay share the network; the last use below can
    // then move it.
    current().ads = network;
    // The overlay is looked up in the persistent scene by object name, so a later call can reuse
    // it and only switch its network.
    engine::GameObject* object = engine.scenes().persistentScene().find("adOverlay");
    AdOverlay* overlay = object ? object->getComponent<AdOverlay>() : nullptr;
    // Covers both a missing object and one without the component.
    if (!overlay) overlay = &AdOverlay::create(engine);
    overlay->drive(std::move(network));
}

} // namespace platform
