#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The user's data folder for saves and logs (SDL's preference path, e.g.
/// ~/.local/share/emberfrost/). Empty when none can be found.
std::filesystem::path defaultDataFolder();

/// One running game per data folder: a lock on the file `instance.lock` in it, taken without
/// waiting and held for the life of this object. The system gives it up when the process ends,
/// however it ends, so a crash never leaves a folder locked.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// False only when another holder has the folder. Where no lock can be taken at all (a
    /// folder that cannot be written, a file system without locks) the folder counts as owned:
    /// there is nothing to share it with that the lock could stop.
    bool owned() const { return owned_; }
    /// Why the lock could not be taken, when it could not (empty otherwise).
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    bool owned_ = true;
    std::string problem_;
};

} // namespace engine
