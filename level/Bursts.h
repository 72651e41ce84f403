#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace game {

/// The short particle bursts of level play, each in its own look.
enum class Burst {
    BlueGem,
    RedGem,
    WhiteGem,
    FireDoor,  ///< a door opening: warm motes rising out of it
    IceDoor,
    FireDeath, ///< embers thrown up and falling
    IceDeath,  ///< shards flying apart
};

/// The burst of a diamond of colour `index` (0 blue, 1 red, 2 white).
Burst gemBurst(int index);

/// Throws a burst from `at` into the scene: an object of its own that goes when the burst is over.
void spawnBurst(engine::Scene& scene, glm::vec3 at, Burst kind);

} // namespace game
