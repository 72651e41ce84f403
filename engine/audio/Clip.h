#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The mixer's output format, which the device is opened with (SDL converts for the hardware):
/// interleaved signed 16-bit stereo at 44.1 kHz. Every clip is decoded into it.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

/// A decoded sound clip in the output format.
struct Clip {
    std::vector<std::int16_t> samples; ///< interleaved, kOutputChannels per frame

    std::size_t frames() const { return samples.size() / kOutputChannels; }
};

} // namespace engine
