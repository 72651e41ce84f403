/*
 * Changes pitch and length together by stepping through the input `pitch` frames at a time and
 * blending the two frames around each position.
 */
#include "engine/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::int16_t> resampleForPitch(std::span<const std::int16_t> samples, int channels, double pitch) {
    const std::size_t ch = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t inFrames = samples.size() / ch;
    // The negated test also refuses a NaN pitch. Leaving here on no frames keeps inFrames - 1 from
    // wrapping around.
    if (inFrames == 0 || !(pitch > 0.0)) return {};
    // Five frames at pitch 2 give floor(4 / 2) + 1 = 3 output frames, read at 0, 2 and 4.
    const std::size_t outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / pitch)) + 1;
    std::vector<std::int16_t> out(outFrames * ch);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const std::size_t i0 = std::min(static_cast<std::size_t>(at), inFrames - 1);
        // The last frame has no right neighbour, so it blends with itself.
        const std::size_t i1 = std::min(i0 + 1, inFrames - 1);
        const double f = at - static_cast<double>(i0);
        for (std::size_t c = 0; c < ch; ++c) {
            const double a = samples[i0 * ch + c];
            const double b = samples[i1 * ch + c];
            out[i * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
        }
    }
    return out;
}

} // namespace engine
