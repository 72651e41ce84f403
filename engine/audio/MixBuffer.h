#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// Engine-internal, the mixer's arithmetic. Sounds are summed into 32-bit samples and clamped to
/// 16 bits once at the end, so loud sounds together saturate instead of wrapping around, and the
/// order in which they are added does not matter.

/// Adds `samples` times volume / kMaxMixVolume (0..kMaxMixVolume) to the start of `sum`.
/// `samples` must not be longer than `sum`.
void addScaled(std::span<std::int32_t> sum, std::span<const std::int16_t> samples, int volume);

/// Writes `sum` to `out` (the same length), each sample clamped to the 16-bit range.
void clampToOutput(std::span<const std::int32_t> sum, std::span<std::int16_t> out);

/// Where a voice is in its clip. A looping playhead wraps from the clip's last frame to its first.
struct Playhead {
    std::span<const std::int16_t> clip; ///< interleaved output-format samples
    std::size_t at = 0;                 ///< the next sample to play (an index into `clip`)
    bool loop = false;
};

/// Adds the next `sum.size()` samples of the playhead's clip to `sum` at `volume` and moves the
/// playhead on. Returns false once a clip that does not loop has ended (the rest of `sum` is left
/// as it was); an empty clip ends at once.
bool mixPlayhead(Playhead& playhead, std::span<std::int32_t> sum, int volume);

} // namespace engine
