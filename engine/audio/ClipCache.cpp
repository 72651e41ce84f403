#include "engine/audio/ClipCache.h"

#include <cstring>

#include <SDL_mixer.h>

#include "engine/audio/Resample.h"
#include "engine/log/Log.h"

namespace engine {

ClipCache::ClipCache(Log& log, std::filesystem::path assetDir, bool device)
    : log_(&log), assetDir_(std::move(assetDir)), device_(device) {}

ClipCache::~ClipCache() {
    // Resampled chunks borrow their samples, which their entries own: free the chunks first.
    for (auto& [key, entry] : pitchedClips_) {
        if (entry.samples) Mix_FreeChunk(entry.chunk); // else it is the base clip, freed below
    }
    for (auto& [key, entry] : clips_) {
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
    }
}

Mix_Chunk* ClipCache::get(const std::string& clip, float pitch) {
    Mix_Chunk* base = nullptr;
    if (auto it = clips_.find(clip); it != clips_.end()) {
        base = it->second.chunk;
    } else {
        base = load(clip);
        clips_[clip].chunk = base;
    }
    if (!base || pitch == 1.0f) return base;
    return pitched(clip, base, pitch);
}

Mix_Chunk* ClipCache::load(const std::string& clip) {
    const std::filesystem::path file = assetDir_ / clip;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        log_->error("sound clip " + clip + ": no such file");
        return nullptr;
    }
    if (!device_) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) log_->error("sound clip " + clip + ": cannot decode: " + Mix_GetError());
    return chunk;
}

Mix_Chunk* ClipCache::pitched(const std::string& clip, Mix_Chunk* base, float pitch) {
    const auto key = std::make_pair(clip, pitch);
    if (auto it = pitchedClips_.find(key); it != pitchedClips_.end()) return it->second.chunk;

    Entry& entry = pitchedClips_[key];
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) {
        // The mixer is opened for 16-bit output, so this is only a safety net.
        log_->error("sound clip " + clip + ": pitch not applied (mixer output is not 16-bit)");
        entry.chunk = base;
        return base;
    }
    std::vector<std::int16_t> in(base->alen / sizeof(std::int16_t));
    std::memcpy(in.data(), base->abuf, in.size() * sizeof(std::int16_t));
    entry.samples = std::make_unique<std::vector<std::int16_t>>(resampleForPitch(in, channels, pitch));
    entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples->data()),
                                    static_cast<Uint32>(entry.samples->size() * sizeof(std::int16_t)));
    if (!entry.chunk) {
        log_->error("sound clip " + clip + ": pitch not applied: " + Mix_GetError());
        entry.samples.reset();
        entry.chunk = base;
    }
    return entry.chunk;
}

} // namespace engine
