#pragma once

#include <cstddef>
#include <random>

namespace game {

/// The more-games panels' random picks (which app, when a tile shakes): seeded, so that a run
/// repeats. Class-wide for the run.
inline std::mt19937& promoRandom() {
    static std::mt19937 random(20240305u);
    return random;
}

/// An index from 0 up to, not including, `n` (at least 1), each with the same chance.
inline int randomIndex(std::size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(promoRandom());
}

} // namespace game
