#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "services/sdk/SdkClients.h"

namespace game {

/// The service's banner. The game passes position 2; what a position means is the service's.
class BannerAdControl {
public:
    using ClientMaker = std::function<std::unique_ptr<BannerAdClient>()>;

    /// With the client SDKClientFactory makes.
    BannerAdControl();
    explicit BannerAdControl(const ClientMaker& make) : client(make()) {}

    std::unique_ptr<BannerAdClient> client;

    void showBanner(std::int32_t position) { client->showBanner(position); }
    void hideBanner() { client->hideBanner(); }
};

} // namespace game
