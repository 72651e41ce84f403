#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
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

/// Writes all of `bytes` to a new file beside `file`, named `<file>.tmp-` and a part no other
/// file there has (never one someone else is writing), fsyncs and closes it, checking every
/// call. Its path, or nothing with a reason in `error`; a failure leaves nothing behind.
std::optional<std::filesystem::path> writeTemporary(const std::filesystem::path& file, std::string_view bytes,
                                                    DiskOps& disk, std::string& error);

/// Whether `name` (a file name, no folder) is one of the temporaries that writes of `file` go
/// through, this version's or an older one's (`<file>.tmp`).
bool isTemporaryOf(const std::filesystem::path& file, std::string_view name);

/// Writes all of `bytes` to `file`, created or truncated, for outputs a user names (a screenshot,
/// a state dump): checks every write and the close, and for a regular file that the bytes reached
/// the disk (a full disk may only show there). A device or pipe is written as it is. On failure
/// returns false, says why, and removes the incomplete file when it is a regular one.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, DiskOps& disk, std::string& error);

/// Renames `from` over `to` (atomic within one folder).
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to, DiskOps& disk,
                std::string& error);

/// Makes `copy` hold what `file` holds now (`bytes`) without ever leaving a partial `copy`: a hard
/// link made beside it under a temporary name and renamed over it, or, where links are not
/// supported, a synced copy.
bool replaceWithCopy(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& copy,
                     DiskOps& disk, std::string& error);

/// fsyncs a folder, so that renames inside it survive a power cut.
bool syncFolder(const std::filesystem::path& folder, DiskOps& disk, std::string& error);

} // namespace engine
