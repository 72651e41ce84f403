/*
 * Locates the running executable and, from there, the assets, accepting the installed folder only
 * if the marker file is in it.
 */
#include "engine/core/AssetFolder.h"

#include <system_error>

#include <SDL.h>

namespace engine {

namespace {
/// Every asset folder holds the scene list.
constexpr const char* kMarker = "scenes/scenes.json";
} // namespace

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    // SDL allocated the string, so it is freed once the path holds a copy.
    SDL_free(base);
    return folder;
}

std::filesystem::path findAssetFolder(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& installed, const std::filesystem::path& buildTree) {
    if (!executableFolder.empty()) {
        // "/opt/game/bin/" with "../share" becomes "/opt/game/share".
        const std::filesystem::path candidate = (executableFolder / installed).lexically_normal();
        std::error_code ec;
        // With an error code, an unreadable path counts as not found instead of throwing.
        if (std::filesystem::is_regular_file(candidate / kMarker, ec)) return candidate;
    }
    return buildTree;
}

} // namespace engine
