#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace game {

/// Registers the ad components with the scene files, sets the service's client family from the
/// configuration and makes the AdmobHandler, which lives for the whole run, before any scene.
void installAds(engine::Engine& engine);

/// A headless script's "ads" section (docs/headless.md): the scripted network with its answers
/// (or "network": "local", the desktop's house ads as configured) and, with "sdk_clients", the
/// service's client family. False, with why, when the section is wrong.
bool applyHeadlessAds(engine::Engine& engine, const nlohmann::json& ads, std::string& error);

} // namespace game
