#pragma once

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

namespace engine {

/// Engine-internal: a 0..1 volume as SDL_mixer's 0..MIX_MAX_VOLUME.
inline int mixVolume(float volume) {
    return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

} // namespace engine
