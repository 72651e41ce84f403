#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// Engine-internal, the mixer's arithmetic. Sounds are summed into 32-bit stereo samples and
/// clamped to 16 bits once at the end, so loud sounds together saturate instead of wrapping
/// around, and the order in which they are added does not matter.

/// Adds `samples` (interleaved, `channels` 1 or 2) times volume / kMaxMixVolume (0..kMaxMixVolume)
/// to the start of the stereo `sum`; a mono sample goes to both sides. `sum` must hold them all.
void addScaled(std::span<std::int32_t> sum, std::span<const std::int16_t> samples, int channels, int volume);

/// Writes `sum` to `out` (the same length), each sample clamped to the 16-bit range.
void clampToOutput(std::span<const std::int32_t> sum, std::span<std::int16_t> out);

/// Where a voice is in its clip. A looping playhead wraps from the clip's last frame to its first.
struct Playhead {
    std::span<const std::int16_t> clip; ///< interleaved samples at the output rate
    int channels = 2;                   ///< of the clip: 1 or 2
    std::size_t frame = 0;              ///< the next frame to play
    bool loop = false;
};

/// Adds the clip's next frames to the stereo `sum`, as many as it holds, at `volume`, and moves
/// the playhead on. Returns false once a clip that does not loop has ended (the rest of `sum` is
/// left as it was); an empty clip ends at once.
bool mixPlayhead(Playhead& playhead, std::span<std::int32_t> sum, int volume);

} // namespace engine
