/*
 * Keeps rasterised pixels in files, one per key, and reads them back straight into memory the
 * caller provides. store() writes a header and tightly packed rows; load() accepts a file only if
 * its header agrees with the key and its length with the header. Both find the file through
 * fileOf(), so a key must be built the same way each time. A store that succeeds sets a flag that
 * makes the destructor trim the folder. A failed load just returns false, while a failed store is
 * logged, the first time only.
 */
#include "engine/render/RasterCache.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'E', 'F', 'p', 'x'};
// Part of both the folder name and the header, so raising it after a change of layout leaves older
// entries unread.
constexpr std::uint32_t kFormat = 2;
constexpr std::uint32_t kOpaqueFlag = 1;
constexpr std::uint32_t kMaxSide = 8192;

// Written and read as raw bytes in the machine's own byte order. Six 4-byte fields come before the
// 8-byte one, so it falls on offset 24 without padding, which the assertion below guards.
struct Header {
    char magic[4];
    std::uint32_t format;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t flags;
    std::uint32_t recipe;
    std::uint64_t content;
};
static_assert(sizeof(Header) == 32);

/// The rasteriser's version goes into the folder's name: a new one rasterises afresh.
std::string versionFolder() {
    const SDL_version* v = IMG_Linked_Version();
    return "art-" + std::to_string(kFormat) + "-img" + std::to_string(v->major) + "." + std::to_string(v->minor) + "." +
           std::to_string(v->patch);
}

// Closes the descriptor on every way out of load(), including the early returns.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

// read() may deliver less than asked for, so it is repeated until all bytes are in. An interrupted
// call is tried again; the end of the file before that point counts as failure.
bool readWhole(int fd, void* into, std::size_t bytes) {
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t got = ::read(fd, at, bytes);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

// An empty folder must stay empty, since enabled() tests for that; appending the version folder
// would switch the cache on.
RasterCache::RasterCache(std::filesystem::path folder, Log& log, std::uintmax_t limitBytes)
    : folder_(folder.empty() ? folder : folder / versionFolder()), log_(&log), limit_(limitBytes) {}

RasterCache::~RasterCache() {
    if (stored_) trim();
}

std::uint64_t RasterCache::hashBytes(const std::vector<unsigned char>& bytes) {
    // Eight bytes at a time, each word multiplied in and folded (FNV's speed is a byte a cycle).
    constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;
    // The length goes into the start value because the tail is padded with zeros: without it,
    // three bytes and the same three followed by a zero byte would hash alike.
    std::uint64_t h = 0xcbf29ce484222325ull ^ (bytes.size() * kMul);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ (w * kMul)) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = (h ^ (tail * kMul)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 29);
}

std::filesystem::path RasterCache::fileOf(const Key& key) const {
    // Content 0x2a at 64x32 with recipe 'e' gives "000000000000002a-64x32-e.px".
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%c.px", static_cast<unsigned long long>(key.content), key.width,
                  key.height, key.recipe);
    return folder_ / name;
}

bool RasterCache::load(const Key& key, bool& opaque, const PixelTarget& into) {
    if (!enabled()) return false;
    const std::filesystem::path file = fileOf(key);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const Descriptor hold{fd};
    struct stat about {};
    Header h{};
    // The header's width and height are only checked for range, not against the key, as the
    // picture may have come out at another size than was asked for. The upper bound also keeps the
    // size arithmetic below small: 8192 x 8192 pixels are 256 MiB.
    if (::fstat(fd, &about) != 0 || !readWhole(fd, &h, sizeof h) || std::memcmp(h.magic, kMagic, 4) != 0 ||
        h.format != kFormat || h.recipe != static_cast<std::uint32_t>(key.recipe) || h.content != key.content ||
        h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) {
        return false;
    }
    const int width = static_cast<int>(h.width);
    const int height = static_cast<int>(h.height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Exactly as long as its header says: a longer or shorter file is not one we wrote.
    if (static_cast<std::uintmax_t>(about.st_size) != sizeof h + rowBytes * static_cast<std::size_t>(height)) return false;
    // Asked for only once header and length have passed, so a mismatch costs no allocation. A read
    // that fails later leaves this memory partly filled.
    const Pixels target = into(width, height);
    if (!target.pixels || target.pitch < static_cast<int>(rowBytes)) return false;
    auto* rows = static_cast<char*>(target.pixels);
    // Without gaps between rows one read takes the whole picture; otherwise each row is read to
    // its own place and the padding is left alone.
    if (target.pitch == static_cast<int>(rowBytes)) {
        if (!readWhole(fd, rows, rowBytes * static_cast<std::size_t>(height))) return false;
    } else {
        for (int y = 0; y < height; ++y) {
            if (!readWhole(fd, rows + static_cast<std::ptrdiff_t>(y) * target.pitch, rowBytes)) return false;
        }
    }
    opaque = (h.flags & kOpaqueFlag) != 0;
    // Touched now and then, so the trim can tell what is still in use.
    if (std::time(nullptr) - about.st_mtime > 24 * 60 * 60) ::futimens(fd, nullptr);
    return true;
}

SDL_Surface* RasterCache::load(const Key& key, bool& opaque) {
    SDL_Surface* s = nullptr;
    const bool read = load(key, opaque, [&](int width, int height) -> Pixels {
        // Every byte comes from the file, so the pixels skip the zero fill SDL gives a new surface;
        // without SDL_PREALLOC, SDL_FreeSurface frees them.
        const int pitch = width * 4;
        void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
        s = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)
                   : nullptr;
        // SDL has not taken the pixels over when it makes no surface, so they are freed here.
        if (!s) {
            SDL_free(pixels);
            return {};
        }
        s->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
        return {pixels, pitch};
    });
    // The read can fail after the surface was made, which would otherwise leak.
    if (!read && s) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

void RasterCache::store(const Key& key, const SDL_Surface& surface, bool opaque) {
    if (!enabled() || surface.w <= 0 || surface.h <= 0 || surface.w > static_cast<int>(kMaxSide) ||
        surface.h > static_cast<int>(kMaxSide) || surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        failed("cannot create " + folder_.string() + ": " + ec.message());
        return;
    }
    const std::filesystem::path file = fileOf(key);
    // The process id keeps two running games from writing into the same temporary file. It lies in
    // the same folder as the entry, so the rename stays within one file system.
    const std::filesystem::path temporary = file.string() + ".tmp" + std::to_string(getpid());
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.format = kFormat;
    h.width = static_cast<std::uint32_t>(surface.w);
    h.height = static_cast<std::uint32_t>(surface.h);
    h.flags = opaque ? kOpaqueFlag : 0;
    h.recipe = static_cast<std::uint32_t>(key.recipe);
    h.content = key.content;
    bool ok = false;
    if (File out{std::fopen(temporary.c_str(), "wb")}) {
        ok = std::fwrite(&h, sizeof h, 1, out.get()) == 1;
        const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * 4;
        for (int y = 0; ok && y < surface.h; ++y) {
            // Rows are stepped by the surface's pitch but written without its padding, which is
            // the layout load() expects.
            ok = std::fwrite(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch, rowBytes, 1, out.get()) == 1;
        }
        // Flushed here so that a write error still held in the buffer, such as a full disk, shows
        // before the rename. The file is closed at the end of this block.
        ok = std::fflush(out.get()) == 0 && ok;
    }
    if (ok) {
        std::filesystem::rename(temporary, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temporary, ec);
        failed("cannot write " + file.string());
        return;
    }
    stored_ = true;
}

void RasterCache::failed(const std::string& what) {
    if (errorLogged_) return;
    errorLogged_ = true;
    log_->error("art cache: " + what + " (art is rasterised each run)");
}

// Sees only the files directly in this version's folder. If the folder cannot be listed, the loop
// does not run and nothing is removed.
void RasterCache::trim() {
    struct Entry {
        std::filesystem::path file;
        std::filesystem::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder_, ec)) {
        std::error_code itemError;
        if (!item.is_regular_file(itemError)) continue;
        const std::uintmax_t bytes = item.file_size(itemError);
        const auto written = item.last_write_time(itemError);
        if (itemError) continue;
        entries.push_back({item.path(), written, bytes});
        total += bytes;
    }
    if (total <= limit_) return;
    // Oldest first, down to three quarters of the limit so that the next runs need not trim again.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.written < b.written; });
    for (const Entry& e : entries) {
        // Dividing first avoids overflow with a very large limit. With 64 MiB, removal starts
        // above 64 and stops at 48 or below.
        if (total <= limit_ / 4 * 3) break;
        if (std::filesystem::remove(e.file, ec)) total -= e.bytes;
    }
}

} // namespace engine
