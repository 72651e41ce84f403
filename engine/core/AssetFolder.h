#pragma once

#include <filesystem>

namespace engine {

/// The folder of the running executable, or empty when it cannot be told.
std::filesystem::path executableFolder();

/// Where the game's assets are: `installed` (relative to `executableFolder`) when it holds the
/// game's scene list, as in an installed game under any prefix; otherwise `buildTree`, the asset
/// folder of the source tree that a build runs from.
std::filesystem::path findAssetFolder(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& installed, const std::filesystem::path& buildTree);

} // namespace engine
