#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Clip.h"

namespace engine {

class Log;

/// Engine-internal: decoded sound clips by asset path (and pitch), loaded once. A clip that is
/// missing or cannot be decoded is logged once and then stays silent.
class ClipCache {
public:
    /// `device`: whether the mixer is open; without it clips are only checked for existence.
    ClipCache(Log& log, std::filesystem::path assetDir, bool device);

    /// The decoded clip, resampled once for `pitch` (docs/audio.md); nullptr when it cannot be played.
    const Clip* get(const std::string& clip, float pitch = 1.0f);

private:
    std::unique_ptr<Clip> load(const std::string& clip);

    Log* log_;
    std::filesystem::path assetDir_;
    bool device_;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_; ///< by path; null entries are failures
    std::map<std::pair<std::string, float>, Clip> pitchedClips_;
};

} // namespace engine
