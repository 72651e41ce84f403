/*
 * Connects the ad components, the ad network and the service's client family to the engine.
 * installAds does this from the configuration, while applyHeadlessAds lets a script's JSON choose
 * the network and, if it wishes, the family. Both act on the shared SDKClientFactory::family and
 * start the Java side when they find or set Android there. applyHeadlessAds finishes its checks
 * before it installs anything, so a refused section leaves the network and the family as they
 * were.
 */
#include "services/ads/AdsSetup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "platform/JavaSetup.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Platform.h"
#include "platform/PlatformSetup.h"
#include "platform/ScriptedAdNetwork.h"
#include "services/ads/AdmobHandler.h"
#include "services/ads/AdmobReq.h"
#include "services/ads/RewardedScript.h"
#include "services/ads/banner.h"
#include "services/sdk/SDKClientFactory.h"

namespace game {

void installAds(engine::Engine& engine) {
    engine::ComponentTypes::add<AdmobReq>("AdmobReq");
    engine::ComponentTypes::add<banner>("banner");
    engine::ComponentTypes::add<RewardedScript>("RewardedScript");
    // Must come before the next line, which reads the family that the configuration sets.
    SDKClientFactory::configure(platform::current().config, engine.log());
    if (SDKClientFactory::family == SdkClientFamily::Android) platform::startJava(engine);
    engine.scenes().persistentScene().createObject("AdmobHandler").addComponent<AdmobHandler>();
}

bool applyHeadlessAds(engine::Engine& engine, const nlohmann::json& ads, std::string& error) {
    if (!ads.is_object()) {
        error = "\"ads\" must be an object";
        return false;
    }
    // Works on a copy, because the two general keys are taken out and the rest must be the
    // scripted network's answers alone.
    nlohmann::json answers = ads;
    const nlohmann::json network = answers.value("network", nlohmann::json("scripted"));
    // Null stands for a key that was not given: `family` then stays empty and the current family
    // is kept.
    const nlohmann::json clients = answers.value("sdk_clients", nlohmann::json(nullptr));
    answers.erase("network");
    answers.erase("sdk_clients");
    std::optional<SdkClientFamily> family;
    if (!clients.is_null()) {
        // The type is tested first because get would throw on, say, a number; a value that is no
        // string ends in the same error as an unknown name.
        family = clients.is_string() ? SDKClientFactory::familyNamed(clients.get<std::string>()) : std::nullopt;
        if (!family) {
            error = "\"sdk_clients\" must be \"logging\", \"adnetwork\" or \"android\"";
            return false;
        }
    }
    if (network == "local") {
        // Leftover keys are refused, not ignored: {"network": "local", "x": 1} fails here.
        if (!answers.empty()) {
            error = "the local network takes its settings from the configuration, not from \"ads\"";
            return false;
        }
        platform::useAdNetwork(engine, platform::LocalAdNetwork::create(
                                           platform::LocalAdSettings::fromConfig(platform::current().config, engine.log())));
    } else if (network == "scripted") {
        // On failure the reason in `error` is the parser's own.
        const auto script = platform::ScriptedAds::parse(answers, error);
        if (!script) return false;
        platform::useAdNetwork(engine, platform::ScriptedAdNetwork::create(*script));
    } else {
        error = "\"network\" must be \"scripted\" or \"local\"";
        return false;
    }
    // Set only now that nothing can fail any more.
    if (family) SDKClientFactory::family = *family;
    // An empty optional never equals Android, so a section without "sdk_clients" does not start
    // Java here.
    if (family == SdkClientFamily::Android) platform::startJava(engine);
    return true;
}

} // namespace game
