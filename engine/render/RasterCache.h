#pragma once

// Engine-internal: rasterised art kept on disk between runs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Log;

/// SVG art rasterised in an earlier run, so that only the first run of a new version of the art
/// pays for rasterising it. An entry is keyed by a hash of the image's bytes, the pixel size asked
/// for and the way it was rasterised ("recipe"), and holds the raw pixels (of the size that came
/// out) behind a small header; a file that does not match its key or its length is ignored and
/// written again. Files are written
/// whole under a temporary name and renamed into place, so a crash never leaves half a file.
/// When a run has added entries, the least recently used are removed at its end once the folder
/// holds more than `limitBytes`. Errors are logged once; the game then simply rasterises.
class RasterCache {
public:
    struct Key {
        std::uint64_t content = 0; ///< hashBytes of the image file
        int width = 0;
        int height = 0;
        char recipe = 'e'; ///< how the pixels were made from the image (engine-internal letters)
    };

    /// `folder` empty: nothing is kept.
    RasterCache(std::filesystem::path folder, Log& log, std::uintmax_t limitBytes = 64u << 20);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    /// A 64-bit hash of an image file's bytes.
    static std::uint64_t hashBytes(const std::vector<unsigned char>& bytes);

    bool enabled() const { return !folder_.empty(); }

    /// Where an entry's pixels go: rows of width * 4 bytes, `pitch` bytes apart.
    struct Pixels {
        void* pixels = nullptr;
        int pitch = 0;
    };
    /// Memory for the pixels of an entry `width` x `height`; no pixels to refuse.
    using PixelTarget = std::function<Pixels(int width, int height)>;

    /// Reads a valid entry's pixels (ARGB8888) into what `into` gives (a texture's own memory, so
    /// that nothing is copied twice) and tells whether all are opaque; false when there is no
    /// valid entry or `into` gave no memory, and then what it gave holds no meaning.
    bool load(const Key& key, bool& opaque, const PixelTarget& into);
    /// The same into a new surface; nullptr when there is no valid entry.
    SDL_Surface* load(const Key& key, bool& opaque);
    /// Keeps `surface` (ARGB8888) under `key`.
    void store(const Key& key, const SDL_Surface& surface, bool opaque);
    /// The entry file of `key` (for tests).
    std::filesystem::path fileOf(const Key& key) const;

private:
    void failed(const std::string& what);
    void trim();

    std::filesystem::path folder_;
    Log* log_;
    std::uintmax_t limit_;
    bool stored_ = false;
    bool errorLogged_ = false;
};

} // namespace engine
