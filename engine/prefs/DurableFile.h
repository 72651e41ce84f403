#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The system calls behind a durable write. Each returns what the POSIX call returns and sets
/// errno on failure. The engine uses system(); a test derives from it to make one call fail
/// (a full disk, a broken device) and checks that nothing is torn.
class DiskOps {
public:
    virtual ~DiskOps() = default;
    virtual int open(const char* path, int flags, unsigned mode);
    virtual long write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int link(const char* from, const char* to);

    static DiskOps& system();
};

/// Creates (or truncates) `file`, writes all of `bytes`, fsyncs and closes it, checking every
/// call. On failure returns false, says why in `error` and removes what it wrote.
bool writeSynced(const std::filesystem::path& file, std::string_view bytes, DiskOps& disk, std::string& error);

/// Writes all of `bytes` to `file`, created or truncated, for outputs a user names (a screenshot,
/// a state dump): checks every write and the close, and for a regular file that the bytes reached
/// the disk (a full disk may only show there). A device or pipe is written as it is. On failure
/// returns false, says why, and removes the incomplete file when it is a regular one.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, DiskOps& disk, std::string& error);

/// Renames `from` over `to` (atomic within one folder).
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to, DiskOps& disk,
                std::string& error);

/// Makes `copy` hold what `file` holds now (`bytes`) without ever leaving a partial `copy`: a hard
/// link made beside it and renamed over it, or, where links are not supported, a synced copy.
bool replaceWithCopy(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& copy,
                     DiskOps& disk, std::string& error);

/// fsyncs a folder, so that renames inside it survive a power cut.
bool syncFolder(const std::filesystem::path& folder, DiskOps& disk, std::string& error);

/// The temporary beside `file` that a durable write goes through (`<file>.tmp`).
std::filesystem::path temporaryFor(const std::filesystem::path& file);

} // namespace engine
