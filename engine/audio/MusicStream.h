#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/Clip.h"

namespace engine {

/// Engine-internal: a music track as the mixer reads it, a few thousand frames at a time from the
/// audio thread. Implementations neither allocate nor block for long in read() and rewind().
class MusicStream {
public:
    virtual ~MusicStream() = default;
    /// Fills the start of `out` with the next interleaved output-format samples; returns how many
    /// samples it wrote, fewer than asked only at the track's end (0 once there).
    virtual std::size_t read(std::span<std::int16_t> out) = 0;
    /// Back to the track's first sample; false when that failed.
    virtual bool rewind() = 0;
};

/// Fills `out` from the stream, going on from the track's start where it ends, so a loop has no
/// gap. Returns how many samples it wrote: all of `out`, or fewer when the stream cannot go on
/// (it failed, or holds no sample at all); the rest of `out` is then silence.
std::size_t readLooping(MusicStream& stream, std::span<std::int16_t> out);

/// A track decoded whole (a WAV file is its samples already), played from memory; a mono one on
/// both sides.
class ClipStream final : public MusicStream {
public:
    explicit ClipStream(Clip clip) : clip_(std::move(clip)) {}
    std::size_t read(std::span<std::int16_t> out) override;
    bool rewind() override;

private:
    Clip clip_;
    std::size_t frame_ = 0;
};

} // namespace engine
