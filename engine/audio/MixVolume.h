#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// The mixer's full volume: a sound at this volume is added to the output unchanged.
constexpr int kMaxMixVolume = 128;

/// Engine-internal: a 0..1 volume as the mixer's 0..kMaxMixVolume.
inline int mixVolume(float volume) {
    return std::clamp(static_cast<int>(std::lround(volume * kMaxMixVolume)), 0, kMaxMixVolume);
}

} // namespace engine
