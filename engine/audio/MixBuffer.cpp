/*
 * Sums 16-bit sounds into a 32-bit stereo buffer and narrows the total at the end; a playhead
 * feeds its clip in runs, each ending at the clip's end or the buffer's.
 */
#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <limits>

#include "engine/audio/MixVolume.h"

namespace engine {

void addScaled(std::span<std::int32_t> sum, std::span<const std::int16_t> samples, int channels, int volume) {
    if (channels == 1) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The product peaks at 32768 * 128, well inside 32 bits. At volume 64 a sample of 1000
            // adds 500.
            const std::int32_t v = samples[i] * volume / kMaxMixVolume;
            sum[2 * i] += v;
            sum[2 * i + 1] += v;
        }
        return;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) sum[i] += samples[i] * volume / kMaxMixVolume;
}

void clampToOutput(std::span<const std::int32_t> sum, std::span<std::int16_t> out) {
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum[i], low, high));
}

bool mixPlayhead(Playhead& playhead, std::span<std::int32_t> sum, int volume) {
    const auto channels = static_cast<std::size_t>(playhead.channels);
    const std::size_t clipFrames = playhead.clip.size() / channels;
    const std::size_t sumFrames = sum.size() / 2;
    std::size_t done = 0;
    while (done < sumFrames) {
        if (playhead.frame >= clipFrames) {
            // Without the empty check a looping clip of no frames would spin here forever.
            if (!playhead.loop || clipFrames == 0) return false;
            playhead.frame = 0;
        }
        // A looping clip of 300 frames fills a 1024-frame buffer in runs of 300, 300, 300 and 124,
        // leaving the playhead at frame 124.
        const std::size_t n = std::min(sumFrames - done, clipFrames - playhead.frame);
        addScaled(sum.subspan(done * 2, n * 2), playhead.clip.subspan(playhead.frame * channels, n * channels),
                  playhead.channels, volume);
        playhead.frame += n;
        done += n;
    }
    // A clip that ends exactly with the buffer has ended too: its channel is free for the next sound.
    return playhead.loop || playhead.frame < clipFrames;
}

} // namespace engine
