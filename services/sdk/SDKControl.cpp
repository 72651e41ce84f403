/*
 * Gives the game one entry to the service's general operations, passing them to a client, and
 * handles rating on its own. Results of the initialisation return through the nested Listener,
 * which hands them to the owner's handOver_ to be raised as onFinish. Rating and the package name
 * go to the platform, not to the client, so they do not depend on the client family.
 */
#include "services/sdk/SDKControl.h"

#include "engine/log/Log.h"
#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "services/sdk/SDKClientFactory.h"

namespace game {

namespace {
// The application id is appended as it is; on Android a store app answers this scheme.
constexpr const char* kStorePage = "market://details?id=";
}

SDKControl::SDKControl() : SDKControl([](ISDKListener& l) { return SDKClientFactory::GetISDKClient(l); }) {}

// The client is given listener_, a separate object, where the ad controls pass themselves.
SDKControl::SDKControl(const ClientMaker& make) { client = make(listener_); }

// The client was made with a reference to listener_, so it is released before the members are
// destroyed.
SDKControl::~SDKControl() { client.reset(); }

void SDKControl::startSDK() { client->startSDK(); }

void SDKControl::initSDK(const std::string& analyticsKey, const std::string& messagingAppId,
                         const std::string& apiKey) {
    client->initSDK(analyticsKey, messagingAppId, apiKey);
}

// The name changes on the way: this reaches the client as initializeAppX, with the five values in
// the same order.
void SDKControl::initializeTracking(const std::string& s1, const std::string& s2, const std::string& s3,
                                    const std::string& s4, const std::string& s5) {
    client->initializeAppX(s1, s2, s3, s4, s5);
}

void SDKControl::LogEventTracking(const std::string& s1, const std::string& s2) { client->logEvent(s1, s2); }
void SDKControl::exitApp() { client->exitApp(); }
void SDKControl::showTest(const std::string& str) { client->showTest(str); }
void SDKControl::showExitAds() { client->showExitAds(); }
void SDKControl::loadExitAds() { client->loadExitAds(); }
bool SDKControl::isExitAdsLoad() { return client->isExitAdLoaded(); }
std::string SDKControl::getMoreApp() { return client->getMoreApp(); }
std::string SDKControl::getRatingDialog() { return client->getRatingDialog(); }

void SDKControl::setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                               std::int32_t first, std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds,
                               std::int32_t back, std::int32_t color) {
    client->setDefaultAds(param, type, idads, first, next, freAds, freBottomAds, back, color);
}

void SDKControl::setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t first,
                                       std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds,
                                       std::int32_t back, std::int32_t color) {
    client->setDefaultAdsAllParam(type, idads, first, next, freAds, freBottomAds, back, color);
}

std::optional<std::string> SDKControl::GetPackageName() { return platform::current().activity->packageName(); }

void SDKControl::RateGame() {
    const auto name = GetPackageName();
    // Without an id there is no page to open, so the call ends with an error line, if there is a
    // log, and packagename keeps its earlier value.
    if (!name) {
        if (engine::Log* log = engine::Log::current()) log->error("no application id to rate the game with");
        return;
    }
    packagename = *name;
    platform::current().addresses->open(kStorePage + packagename);
}

void SDKControl::Listener::onFinish(int intfinish, const std::string& str) {
    // Captures the owner, not this Listener, and copies str, because the closure may run after the
    // callback has returned and its argument is gone.
    owner_.handOver_.deliver([&owner = owner_, intfinish, str] {
        owner.onFinish.raise(&owner, SDKInitListenerEventArgs{intfinish, str});
    });
}

} // namespace game
