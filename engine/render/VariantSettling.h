#pragma once

// Engine-internal: when the software renderer makes a texture for a new size or tint of an image.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

/// Whether to make a texture for a variant of an image (a pixel size, a tint) now, or to draw it
/// for the time being from a texture already made, scaled or tinted while drawing. The software
/// renderer copies a texture of exactly the drawn size and tint several times faster, but making
/// one costs as much as a few frames of drawing. So a variant is made at once when nothing else of
/// that image was asked for lately (a sprite set up once); when other variants were (it pulses,
/// fades, flashes), only after it has held for `kSteadyFrames` frames, so an animation does not
/// make a texture for every step of it.
class VariantSettling {
public:
    static constexpr long kSteadyFrames = 10;
    static constexpr long kQuietFrames = 30; ///< frames after which an image's other variants are forgotten

    /// `image` is drawn as `variant` this frame, and a texture for it exists (`made`) or not.
    /// Returns whether to draw from that texture (to be made if missing).
    bool makeNow(const std::string& image, std::uint64_t variant, bool made);
    /// Ends a frame: forgets what was not asked for in it.
    void endFrame();

private:
    struct Seen {
        std::uint64_t variant = 0;
        long frame = 0;   ///< last frame the image was asked for
        long changed = 0; ///< last frame its variant differed from the one before
    };
    struct Run {
        long since = 0; ///< first frame of the current unbroken run of requests
        long last = 0;
    };

    long frame_ = 1;
    std::unordered_map<std::string, Seen> images_;
    std::map<std::pair<std::string, std::uint64_t>, Run> runs_;
};

} // namespace engine
