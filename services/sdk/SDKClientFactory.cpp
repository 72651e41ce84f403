#include "services/sdk/SDKClientFactory.h"

#include "platform/GameConfig.h"
#include "services/sdk/LoggingClients.h"
#include "services/sdk/NetworkClients.h"

namespace game {

SdkClientFamily SDKClientFactory::family = SdkClientFamily::Logging;

std::unique_ptr<SDKClient> SDKClientFactory::GetISDKClient(ISDKListener& listener) {
    return std::make_unique<DummyClient>(listener);
}

std::unique_ptr<IntertitialAdClient> SDKClientFactory::GetIAdClient(IAdListener& listener) {
    if (family == SdkClientFamily::AdNetwork) return std::make_unique<NetworkInterstitialAdClient>(listener);
    return std::make_unique<DummyAdClient>(listener);
}

std::unique_ptr<BannerAdClient> SDKClientFactory::GetIAdBannerClient() {
    if (family == SdkClientFamily::AdNetwork) return std::make_unique<NetworkBannerAdClient>();
    return std::make_unique<DummyBannerAdClient>();
}

std::unique_ptr<RewardedAdClient> SDKClientFactory::GetRewardedAdClient(RAdListener& listener) {
    if (family == SdkClientFamily::AdNetwork) return std::make_unique<NetworkRewardedAdClient>(listener);
    return std::make_unique<DummyRewardedAdClient>(listener);
}

std::optional<SdkClientFamily> SDKClientFactory::familyNamed(std::string_view name) {
    if (name == "logging") return SdkClientFamily::Logging;
    if (name == "adnetwork") return SdkClientFamily::AdNetwork;
    return std::nullopt;
}

void SDKClientFactory::configure(const platform::GameConfig& config, engine::Log& log) {
    const auto name = config.choice("sdk.clients", {"logging", "adnetwork"}, log);
    family = familyNamed(name.value_or("logging")).value_or(SdkClientFamily::Logging);
}

} // namespace game
