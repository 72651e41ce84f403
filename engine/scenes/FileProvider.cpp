/*
 * Reads whole files into strings, from a folder on disk or from a table in memory, and turns a
 * reference written in one file into a path from the root. Both providers report a failed read the
 * same way: an empty optional, with a message in `error` that names the path as the caller gave
 * it. Disk reads check the file through the descriptor they have already opened, so the checks and
 * the bytes concern the same file even if the path is replaced meanwhile.
 */
#include "engine/scenes/FileProvider.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
// Exact multiples of 1 MB print in MB, the rest in bytes: 16777216 gives "16 MB", 1500000 gives
// "1500000 bytes".
std::string sizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}
} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           const std::string& shown, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot read " + shown + ": " + why;
        return std::nullopt;
    };
    // Non-blocking, so that opening a pipe does not wait for a writer; it is refused below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on each return below, and when growing the string throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail("it is a folder");
    if (!S_ISREG(st.st_mode)) return fail("it is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = shown + " is larger than " + sizeText(maxBytes);
        return std::nullopt;
    }
    // Read to the end, not to the size seen: the file may change while it is read.
    std::string bytes;
    // The extra byte lets an unchanged file finish without growing the buffer: for 10 bytes the
    // buffer is 11, the first read fills 10 and the next returns 0.
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1);
    std::size_t filled = 0;
    while (true) {
        // A full buffer of maxBytes + 1 proves the file is over the cap. Below that it doubles:
        // with a cap of 100 and 10 bytes seen, 11, 22, 44, 88, 101.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                error = shown + " is larger than " + sizeText(maxBytes);
                return std::nullopt;
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> DiskFiles::read(const std::string& path, std::string& error) const {
    return readRegularFile(root_ / path, kMaxFileBytes, path, error);
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code ec;
    // The error_code overload makes a failed lookup give false instead of throwing.
    return std::filesystem::is_regular_file(root_ / path, ec);
}

std::optional<std::string> MemoryFiles::read(const std::string& path, std::string& error) const {
    auto it = files_.find(path);
    if (it == files_.end()) {
        error = "cannot read " + path + ": no such file";
        return std::nullopt;
    }
    if (it->second.size() > kMaxFileBytes) {
        error = path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::string> resolveRelative(const std::string& base, const std::string& reference,
                                           std::string& error) {
    const std::filesystem::path ref(reference);
    if (reference.empty() || ref.has_root_path()) {
        error = "path '" + reference + "' must be relative to the file that names it";
        return std::nullopt;
    }
    // Normalising works on the text alone and leaves ".." only at the front, so the prefix test
    // below is enough: "../b.tsj" named in "a.tmj" stays "../b.tsj" and is refused.
    const std::filesystem::path joined = (std::filesystem::path(base).parent_path() / ref).lexically_normal();
    const std::string out = joined.generic_string();
    if (out.empty() || out == "." || out.starts_with("../") || out == "..") {
        error = "path '" + reference + "' leads outside the asset folder";
        return std::nullopt;
    }
    return out;
}

} // namespace engine
