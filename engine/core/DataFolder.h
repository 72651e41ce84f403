#pragma once

#include <filesystem>

namespace engine {

/// The user's data folder for saves and logs (SDL's preference path, e.g.
/// ~/.local/share/emberfrost/). Empty when none can be found.
std::filesystem::path defaultDataFolder();

} // namespace engine
