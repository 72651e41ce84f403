/*
 * Looks clips up in two maps: one by path, filled from disk through the decoder on first request,
 * and one by path and pitch, filled by resampling the first map's entry.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/ClipDecoder.h"
#include "engine/audio/Resample.h"
#include "engine/log/Log.h"

namespace engine {

ClipCache::ClipCache(Log& log, std::filesystem::path assetDir, bool device)
    : log_(&log), assetDir_(std::move(assetDir)), device_(device) {}

const Clip* ClipCache::get(const std::string& clip, float pitch) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        // A null result is stored as well, so a failed path is neither tried nor logged again.
        it = clips_.emplace(clip, load(clip)).first;
    }
    const Clip* base = it->second.get();
    if (!base || pitch == 1.0f) return base;
    const auto key = std::make_pair(clip, pitch);
    auto pitched = pitchedClips_.find(key);
    if (pitched == pitchedClips_.end()) {
        pitched = pitchedClips_.emplace(key, Clip{resampleForPitch(base->samples, base->channels, pitch), base->channels}).first;
    }
    // Map nodes stay put as others are added, so this pointer, which a playing voice reads
    // through, remains valid while the cache lives.
    return &pitched->second;
}

std::unique_ptr<Clip> ClipCache::load(const std::string& clip) {
    const std::filesystem::path file = assetDir_ / clip;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        log_->error("sound clip " + clip + ": no such file");
        return nullptr;
    }
    if (!device_) return nullptr;
    std::string error;
    auto decoded = decodeClip(file, error);
    if (!decoded) {
        log_->error("sound clip " + clip + ": cannot decode: " + error);
        return nullptr;
    }
    return std::make_unique<Clip>(std::move(*decoded));
}

} // namespace engine
