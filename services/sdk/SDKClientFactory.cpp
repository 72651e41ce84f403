/*
 * Chooses which implementation stands behind each service interface. configure() turns the setting
 * into the family, and the Get methods read that shared value at the moment of the call. A client
 * already made keeps its kind when the family changes, so configure() has to run before the
 * facades are built.
 */
#include "services/sdk/SDKClientFactory.h"

#include "platform/GameConfig.h"
#include "services/sdk/AndroidClients.h"
#include "services/sdk/LoggingClients.h"
#include "services/sdk/NetworkClients.h"

namespace game {

SdkClientFamily SDKClientFactory::family = SdkClientFamily::Logging;

// There is no AdNetwork branch: that family falls through to the logging client here, though its
// ad clients are real ones.
std::unique_ptr<SDKClient> SDKClientFactory::GetISDKClient(ISDKListener& listener) {
    if (family == SdkClientFamily::Android) return std::make_unique<AndroidSDKClient>(listener);
    return std::make_unique<DummyClient>(listener);
}

std::unique_ptr<IntertitialAdClient> SDKClientFactory::GetIAdClient(IAdListener& listener) {
    if (family == SdkClientFamily::Android) return std::make_unique<AndroidInterstitialAdClient>(listener);
    if (family == SdkClientFamily::AdNetwork) return std::make_unique<NetworkInterstitialAdClient>(listener);
    return std::make_unique<DummyAdClient>(listener);
}

std::unique_ptr<BannerAdClient> SDKClientFactory::GetIAdBannerClient() {
    if (family == SdkClientFamily::Android) return std::make_unique<AndroidBannerAdClient>();
    if (family == SdkClientFamily::AdNetwork) return std::make_unique<NetworkBannerAdClient>();
    return std::make_unique<DummyBannerAdClient>();
}

std::unique_ptr<RewardedAdClient> SDKClientFactory::GetRewardedAdClient(RAdListener& listener) {
    if (family == SdkClientFamily::Android) return std::make_unique<AndroidRewaredAdClient>(listener);
    if (family == SdkClientFamily::AdNetwork) return std::make_unique<NetworkRewardedAdClient>(listener);
    return std::make_unique<DummyRewardedAdClient>(listener);
}

// The match is exact and case-sensitive: "android" gives Android, "Android" gives nullopt.
std::optional<SdkClientFamily> SDKClientFactory::familyNamed(std::string_view name) {
    if (name == "logging") return SdkClientFamily::Logging;
    if (name == "adnetwork") return SdkClientFamily::AdNetwork;
    if (name == "android") return SdkClientFamily::Android;
    return std::nullopt;
}

void SDKClientFactory::configure(const platform::GameConfig& config, engine::Log& log) {
    const auto name = config.choice("sdk.clients", {"logging", "adnetwork", "android"}, log);
    // Two fallbacks lead to Logging: one for a setting that gives no value, one for a name
    // familyNamed does not know. A new family needs its name both in the list above and in
    // familyNamed.
    family = familyNamed(name.value_or("logging")).value_or(SdkClientFamily::Logging);
}

} // namespace game
