/*
 * Writes bytes to disk through a replaceable set of system calls and turns a failure into text
 * that names the step, the path and the errno message. A safe replacement runs in order:
 * writeTemporary makes a synced file beside the target, renameOver swaps it in, and syncFolder
 * makes the rename itself durable. replaceWithCopy builds a backup from the same parts.
 * writeWholeFile takes the direct way and truncates its target on opening, so a failed write there
 * loses the old contents. Causes travel in errno, which must be saved before a cleanup call can
 * change it.
 */
#include "engine/prefs/DurableFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

constexpr int kNameAttempts = 32;

/// A name beside `file` for a temporary: `<file>.tmp-` and six random letters and digits.
std::filesystem::path temporaryName(const std::filesystem::path& file) {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Seeded once per process; the process id keeps two instances apart should random_device give
    // both the same number.
    static std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    std::string suffix = ".tmp-";
    // sizeof counts the closing NUL, so the divisor is 62 and the index runs from 0 to 61.
    for (int i = 0; i < 6; ++i) suffix += kChars[random() % (sizeof kChars - 1)];
    std::filesystem::path temp = file;
    temp += suffix;
    return temp;
}

/// Writes all of `bytes` to `fd`; false with errno set when a write fails or makes no progress.
bool writeAll(int fd, std::string_view bytes, DiskOps& disk) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // One call may take only part: 10 bytes can go as 4 and then 6, with `data` and `left`
        // moved on in between.
        const long n = disk.write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC; // a write that makes no progress: treat as a full disk rather than spin
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> writeTemporary(const std::filesystem::path& file, std::string_view bytes,
                                                    DiskOps& disk, std::string& error) {
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = temporaryName(file);
        // O_EXCL refuses a name that exists, even as a dangling link, so a valid descriptor proves
        // that this call created the file.
        fd = disk.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    // errno still comes from the last open; after 32 taken names it is EEXIST.
    if (fd < 0) {
        error = failure("cannot create", temp, errno);
        return std::nullopt;
    }
    // Only the file made just now is removed: the name was new, so it is ours.
    auto fail = [&](const char* what, int err) {
        error = failure(what, temp, err);
        ::unlink(temp.c_str());
        return std::nullopt;
    };
    if (!writeAll(fd, bytes, disk)) {
        const int err = errno;
        disk.close(fd);
        return fail("cannot write", err);
    }
    // A full disk may only show here, once delayed allocation meets the device.
    if (disk.fsync(fd) != 0) {
        const int err = errno;
        disk.close(fd);
        return fail("cannot sync", err);
    }
    // The descriptor is not closed again after a failed close, since its number may already belong
    // to another file.
    if (disk.close(fd) != 0) return fail("cannot close", errno);
    return temp;
}

// For `prefs`, both `prefs.tmp` and `prefs.tmp-a` match, while `prefs.tmp-` and `prefs.tmpx` do
// not. The length and characters of the suffix are not checked.
bool isTemporaryOf(const std::filesystem::path& file, std::string_view name) {
    const std::string base = file.filename().string() + ".tmp";
    return name == base || (name.starts_with(base + "-") && name.size() > base.size() + 1);
}


// The leading `::` matters in these forwarders: without it the name would find the member itself
// and recurse.
int DiskOps::open(const char* path, int flags, unsigned mode) { return ::open(path, flags, static_cast<mode_t>(mode)); }
long DiskOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int DiskOps::fsync(int fd) { return ::fsync(fd); }
int DiskOps::close(int fd) { return ::close(fd); }
int DiskOps::rename(const char* from, const char* to) { return ::rename(from, to); }
int DiskOps::link(const char* from, const char* to) { return ::link(from, to); }

DiskOps& DiskOps::system() {
    static DiskOps ops;
    return ops;
}

bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, DiskOps& disk, std::string& error) {
    const int fd = disk.open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = failure("cannot create", file, errno);
        return false;
    }
    struct stat st {};
    // A pipe or terminal cannot be synced, and its fsync error would turn a good write into a
    // failure. When fstat fails the target counts as not regular, so it is neither synced nor
    // removed.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const char* failed = nullptr;
    if (!writeAll(fd, bytes, disk)) {
        failed = "cannot write";
    } else if (regular && disk.fsync(fd) != 0) {
        failed = "cannot sync";
    }
    const int err = errno;
    // The close runs in every case, but its error is reported only when no earlier step failed, so
    // the first cause wins.
    if (disk.close(fd) != 0 && !failed) {
        error = failure("cannot close", file, errno);
        if (regular) ::unlink(file.c_str());
        return false;
    }
    if (failed) {
        error = failure(failed, file, err);
        if (regular) ::unlink(file.c_str());
        return false;
    }
    return true;
}

bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to, DiskOps& disk,
                std::string& error) {
    if (disk.rename(from.c_str(), to.c_str()) != 0) {
        error = failure("cannot rename", from, errno) + " (to " + to.string() + ")";
        return false;
    }
    return true;
}

// The link gives the current contents a second name, so they live on as `copy` when a later rename
// replaces `file`. `bytes` is used only when linking fails.
bool replaceWithCopy(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& copy,
                     DiskOps& disk, std::string& error) {
    std::filesystem::path temp;
    bool linked = false;
    for (int attempt = 0; attempt < kNameAttempts && !linked; ++attempt) {
        temp = temporaryName(copy);
        if (disk.link(file.c_str(), temp.c_str()) == 0) {
            linked = true;
        } else if (errno != EEXIST) {
            break;
        }
    }
    // Any link error other than a taken name leads here, and so do 32 taken names in a row.
    if (!linked) {
        // No hard links here (some removable or network file systems): copy the bytes instead.
        auto written = writeTemporary(copy, bytes, disk, error);
        if (!written) return false;
        temp = *written;
    }
    if (!renameOver(temp, copy, disk, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool syncFolder(const std::filesystem::path& folder, DiskOps& disk, std::string& error) {
    const int fd = disk.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        error = failure("cannot open folder", folder, errno);
        return false;
    }
    // The result is kept before the close, whose own outcome does not matter: nothing was written
    // through this descriptor.
    const bool synced = disk.fsync(fd) == 0;
    const int err = errno;
    disk.close(fd);
    if (!synced) {
        error = failure("cannot sync folder", folder, err);
        return false;
    }
    return true;
}

} // namespace engine
