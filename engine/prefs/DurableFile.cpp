#include "engine/prefs/DurableFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

} // namespace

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

std::filesystem::path temporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

namespace {

/// Writes all of `bytes` to `fd`; false with errno set when a write fails or makes no progress.
bool writeAll(int fd, std::string_view bytes, DiskOps& disk) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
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

bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, DiskOps& disk, std::string& error) {
    const int fd = disk.open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = failure("cannot create", file, errno);
        return false;
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const char* failed = nullptr;
    if (!writeAll(fd, bytes, disk)) {
        failed = "cannot write";
    } else if (regular && disk.fsync(fd) != 0) {
        failed = "cannot sync";
    }
    const int err = errno;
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

bool writeSynced(const std::filesystem::path& file, std::string_view bytes, DiskOps& disk, std::string& error) {
    const int fd = disk.open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = failure("cannot create", file, errno);
        return false;
    }
    auto fail = [&](const char* what) {
        error = failure(what, file, errno);
        disk.close(fd);
        ::unlink(file.c_str());
        return false;
    };
    if (!writeAll(fd, bytes, disk)) return fail("cannot write");
    // A full disk may only show here, once delayed allocation meets the device.
    if (disk.fsync(fd) != 0) return fail("cannot sync");
    if (disk.close(fd) != 0) {
        error = failure("cannot close", file, errno);
        ::unlink(file.c_str());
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

bool replaceWithCopy(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& copy,
                     DiskOps& disk, std::string& error) {
    const std::filesystem::path temp = temporaryFor(copy);
    ::unlink(temp.c_str());
    if (disk.link(file.c_str(), temp.c_str()) != 0) {
        // No hard links here (some removable or network file systems): copy the bytes instead.
        if (!writeSynced(temp, bytes, disk, error)) return false;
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
