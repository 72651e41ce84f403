#include "engine/audio/MusicStream.h"

#include <algorithm>

namespace engine {

std::size_t readLooping(MusicStream& stream, std::span<std::int16_t> out) {
    std::size_t done = 0;
    bool rewound = false; // since the last sample read: a second rewind in a row finds nothing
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
    const std::size_t n = std::min(out.size(), clip_.samples.size() - at_);
    std::copy_n(clip_.samples.begin() + static_cast<std::ptrdiff_t>(at_), n, out.begin());
    at_ += n;
    return n;
}

bool ClipStream::rewind() {
    at_ = 0;
    return true;
}

} // namespace engine
