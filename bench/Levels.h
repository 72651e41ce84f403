#pragma once

// The game's own levels, for benchmarks that must measure what players get rather than a
// synthetic scene.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace bench {

/// Every shipped level: the scene list's entries from build index 2 on (0 and 1 are the splash
/// and the menu).
std::vector<engine::SceneEntry> shippedLevels();

/// The shipped level with the most objects, by its scene file.
engine::SceneEntry busiestLevel();

/// The game installed on an engine that draws into memory with the software renderer, as the
/// screenshots do. `headless`: fixed 1/60 s frames and no sound device; otherwise real frame
/// times and the sound device of the environment, as in a window.
engine::EngineConfig softwareConfig(bool headless, const std::string& dataDir = {}, const std::string& cacheDir = {});

/// Feeds the keys of a player walking the character with the controls back and forth (and
/// jumping now and then), so that every frame has something new to draw.
std::function<void(engine::Input&)> walkBackAndForth();

/// Whether a window can be opened: a display, or SDL's dummy video driver.
bool haveDisplay();

/// The slowest of `seconds` per level, with its level's name.
struct Slowest {
    double seconds = 0.0;
    std::string level;
    void take(double s, const std::string& name) {
        if (s > seconds) {
            seconds = s;
            level = name;
        }
    }
};

} // namespace bench
