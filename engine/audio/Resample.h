#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Resamples interleaved 16-bit audio so that it plays `pitch` times as fast and as high: pitch 2
/// halves its length, 0.5 doubles it. Linear between neighbouring frames; channels stay apart.
/// `pitch` must be above 0; an empty input gives an empty output.
std::vector<std::int16_t> resampleForPitch(std::span<const std::int16_t> samples, int channels, double pitch);

} // namespace engine
