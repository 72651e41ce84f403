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

} // namespace game::testing
