#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace platform {

class SimulatedAdNetwork;

/// Reads the configuration (the shipped assets/config/game.json under the data folder's
/// game.json) and installs this run's platform: the application id and the address opener of the
/// desktop, and the ad network: in a window the one "ads.network" names ("local", the default, or
/// "scripted"); headless the scripted network, on which nothing fills unless a script says so.
void installPlatform(engine::Engine& engine);

/// Makes `network` the application's ad network and the one its overlay moves on and draws
/// (building the overlay the first time).
void useAdNetwork(engine::Engine& engine, std::shared_ptr<SimulatedAdNetwork> network);

} // namespace platform
