#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The mixer's output format, which the device is opened with (SDL converts for the hardware):
/// interleaved signed 16-bit stereo at 44.1 kHz. Every clip is decoded to its rate and sample
/// type; a mono clip stays mono (half the memory) and is heard on both sides.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

/// A decoded sound clip at the output rate.
struct Clip {
    std::vector<std::int16_t> samples; ///< interleaved, `channels` per frame
    int channels = kOutputChannels;    ///< 1 or 2

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

} // namespace engine
