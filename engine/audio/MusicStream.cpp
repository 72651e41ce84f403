/*
 * Feeds the mixer from tracks of finite length. readLooping pulls samples from a MusicStream and
 * rewinds it where it ends, and ClipStream answers such reads from a clip held in memory.
 * ClipStream's position counts frames, while spans and returned counts are in samples.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>

namespace engine {

std::size_t readLooping(MusicStream& stream, std::span<std::int16_t> out) {
    std::size_t done = 0;
    bool rewound = false; // since the last sample read: a second rewind in a row finds nothing
    // A four-sample ClipStream asked for ten samples gives 4, 0 (rewind), 4, 0 (rewind), then 2.
    while (done < out.size()) {
        const std::size_t n = stream.read(out.subspan(done));
        done += n;
        if (n > 0) {
            rewound = false;
        } else if (rewound || !stream.rewind()) {
            break;
        } else {
            rewound = true;
        }
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::int16_t{0});
    return done;
}

std::size_t ClipStream::read(std::span<std::int16_t> out) {
    const auto channels = static_cast<std::size_t>(clip_.channels);
    // At the clip's end no frames are left, so n is 0, which readLooping takes as its cue to
    // rewind.
    const std::size_t n = std::min(out.size() / kOutputChannels, clip_.frames() - frame_);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = (frame_ + i) * channels;
        out[2 * i] = clip_.samples[from];
        out[2 * i + 1] = clip_.samples[from + channels - 1]; // a mono frame on both sides
    }
    frame_ += n;
    return n * kOutputChannels;
}

bool ClipStream::rewind() {
    frame_ = 0;
    return true;
}

} // namespace engine
