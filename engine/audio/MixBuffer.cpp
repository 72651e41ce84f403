#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <limits>

#include "engine/audio/MixVolume.h"

namespace engine {

void addScaled(std::span<std::int32_t> sum, std::span<const std::int16_t> samples, int volume) {
    for (std::size_t i = 0; i < samples.size(); ++i) sum[i] += samples[i] * volume / kMaxMixVolume;
}

void clampToOutput(std::span<const std::int32_t> sum, std::span<std::int16_t> out) {
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum[i], low, high));
}

bool mixPlayhead(Playhead& playhead, std::span<std::int32_t> sum, int volume) {
    std::size_t done = 0;
    while (done < sum.size()) {
        if (playhead.at >= playhead.clip.size()) {
            if (!playhead.loop || playhead.clip.empty()) return false;
            playhead.at = 0;
        }
        const std::size_t n = std::min(sum.size() - done, playhead.clip.size() - playhead.at);
        addScaled(sum.subspan(done, n), playhead.clip.subspan(playhead.at, n), volume);
        playhead.at += n;
        done += n;
    }
    // A clip that ends exactly with the buffer has ended too: its channel is free for the next sound.
    return playhead.loop || playhead.at < playhead.clip.size();
}

} // namespace engine
