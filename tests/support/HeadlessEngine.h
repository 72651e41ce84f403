#pragma once

#include "engine/core/Engine.h"

namespace game::testing {

/// An engine that opens nothing and advances 1/60 s a frame, reading the game's assets.
inline engine::EngineConfig headlessConfig() {
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = EMBERFROST_ASSET_DIR;
    return c;
}

/// The same with a sound device (SDL's dummy driver, when SDL_AUDIODRIVER says so): sounds start
/// and report as playing, which a headless engine never does. No window opens.
inline engine::EngineConfig soundConfig() {
    engine::EngineConfig c = headlessConfig();
    c.headless = false;
    c.display.window = false;
    return c;
}

} // namespace game::testing
