#pragma once

#include <filesystem>

namespace engine {

/// The user's data folder for saves and logs (SDL's preference path, e.g.
/// ~/.local/share/emberfrost/). Empty when none can be found.
std::filesystem::path defaultDataFolder();

/// The user's cache folder for what the game can make again (rasterised art):
/// $XDG_CACHE_HOME/emberfrost/, or ~/.cache/emberfrost/. Empty when there is no home folder.
std::filesystem::path defaultCacheFolder();

} // namespace engine
