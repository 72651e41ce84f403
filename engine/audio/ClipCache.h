#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Log;

/// Engine-internal: decoded sound clips by asset path (and pitch), loaded once. A clip that is
/// missing or cannot be decoded is logged once and then stays silent.
class ClipCache {
public:
    /// `device`: whether the mixer is open; without it clips are only checked for existence.
    ClipCache(Log& log, std::filesystem::path assetDir, bool device);
    ~ClipCache();
    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    /// The decoded clip, resampled once for `pitch` (docs/audio.md); nullptr when it cannot be played.
    Mix_Chunk* get(const std::string& clip, float pitch = 1.0f);

private:
    struct Entry {
        Mix_Chunk* chunk = nullptr;
        std::unique_ptr<std::vector<std::int16_t>> samples; ///< owns a resampled chunk's data
    };
    Mix_Chunk* load(const std::string& clip);
    Mix_Chunk* pitched(const std::string& clip, Mix_Chunk* base, float pitch);

    Log* log_;
    std::filesystem::path assetDir_;
    bool device_;
    std::map<std::string, Entry, std::less<>> clips_;              ///< by path; null entries are failures
    std::map<std::pair<std::string, float>, Entry> pitchedClips_;
};

} // namespace engine
