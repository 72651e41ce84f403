#include "engine/core/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file left by another user (a run with sudo) can still be locked through reading.
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) {
        problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            owned_ = false;
            problem_ = "another instance of the game is using " + folder.string();
        } else {
            problem_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
        }
        break;
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_); // gives the lock up
}

} // namespace engine
