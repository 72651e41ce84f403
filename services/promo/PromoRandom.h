#pragma once

#include <random>

namespace game {

/// The more-games panels' random picks (which app, when a tile shakes): seeded, so that a run
/// repeats. Class-wide for the run.
inline std::mt19937& promoRandom() {
    static std::mt19937 random(20240305u);
    return random;
}

} // namespace game
