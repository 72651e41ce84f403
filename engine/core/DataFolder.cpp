#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

namespace engine {

std::filesystem::path defaultDataFolder() {
    // An empty or relative XDG_DATA_HOME is invalid by the XDG rules; SDL would take it as given
    // and answer a folder at the filesystem root. Drop it so SDL falls back to ~/.local/share.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && (xdg[0] == '\0' || xdg[0] != '/')) {
        unsetenv("XDG_DATA_HOME");
    }
    char* path = SDL_GetPrefPath("", "emberfrost");
    if (!path) return {};
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

std::filesystem::path defaultCacheFolder() {
    // As for the data folder, only an absolute XDG_CACHE_HOME counts.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "emberfrost";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::filesystem::path(home) / ".cache" / "emberfrost";
    }
    return {};
}

} // namespace engine
