#include "platform/PlatformSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/Activity.h"
#include "platform/AdOverlay.h"
#include "platform/AddressOpener.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Platform.h"
#include "platform/ScriptedAdNetwork.h"

namespace platform {

void installPlatform(engine::Engine& engine) {
    engine::Log& log = engine.log();
    const auto& dataDir = engine.config().dataDir;
    Platform& p = current();
    p.config = GameConfig::load(engine.assetPath("config/game.json"),
                                dataDir.empty() ? std::filesystem::path() : dataDir / GameConfig::kFileName, log);
    p.activity = std::make_shared<ConfiguredActivity>(p.config.text("app.application_id", kApplicationId, log));
    if (engine.config().headless) {
        p.addresses = std::make_shared<RecordingAddressOpener>();
        useAdNetwork(engine, ScriptedAdNetwork::create());
        return;
    }
    p.addresses = std::make_shared<DesktopAddressOpener>(p.config.text("store.web_page", kHttpsAddress, log));
    if (p.config.choice("ads.network", {"local", "scripted"}, log).value_or("local") == "scripted") {
        useAdNetwork(engine, ScriptedAdNetwork::create());
    } else {
        useAdNetwork(engine, LocalAdNetwork::create(LocalAdSettings::fromConfig(p.config, log)));
    }
}

void useAdNetwork(engine::Engine& engine, std::shared_ptr<SimulatedAdNetwork> network) {
    current().ads = network;
    engine::GameObject* object = engine.scenes().persistentScene().find("adOverlay");
    AdOverlay* overlay = object ? object->getComponent<AdOverlay>() : nullptr;
    if (!overlay) overlay = &AdOverlay::create(engine);
    overlay->drive(std::move(network));
}

} // namespace platform
