#pragma once

// Engine-internal: tints baked into copies of images for the software renderer.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include <glm/ext/vector_uint4_sized.hpp>

struct SDL_Surface;

namespace engine {

using Rgba8 = glm::u8vec4;
constexpr Rgba8 kWhite8{255, 255, 255, 255};

/// Multiplies every pixel of an ARGB8888 surface by `tint`, channel by channel, exactly as SDL's
/// tinted copy does it while drawing (v × t / 255, rounded down).
void tintPixels(SDL_Surface& surface, Rgba8 tint);

/// When the software renderer should draw an image from a copy with its tint baked in rather than
/// tint it while drawing (SDL's tinted software copy is several times slower than a plain one).
/// A tint is baked at once when nothing else tinted that image lately: a sprite whose colour is
/// set once. When other tints did (a fade, a flash), one is baked only after it has held for
/// `kSteadyFrames` frames, so an animation does not make a copy for every step.
class TintBaking {
public:
    static constexpr long kSteadyFrames = 10;
    static constexpr long kQuietFrames = 30; ///< frames after which an image's other tints are forgotten

    /// `image` (a cache key: the image and its size) is drawn with `tint` this frame, and a baked
    /// copy exists (`baked`) or not. Returns whether to draw from a baked copy (to be made if missing).
    bool bake(const std::string& image, Rgba8 tint, bool baked);
    /// Ends a frame: forgets what was not asked for in it.
    void endFrame();

private:
    struct Seen {
        Rgba8 tint;
        long frame = 0;   ///< last frame the image was asked for with a tint
        long changed = 0; ///< last frame its tint differed from the one before
    };
    struct Run {
        long since = 0; ///< first frame of the current unbroken run of requests
        long last = 0;
    };
    static std::uint32_t packed(Rgba8 t) {
        return static_cast<std::uint32_t>(t.r) << 24 | static_cast<std::uint32_t>(t.g) << 16 |
               static_cast<std::uint32_t>(t.b) << 8 | t.a;
    }

    long frame_ = 1;
    std::unordered_map<std::string, Seen> lastTint_;
    std::map<std::pair<std::string, std::uint32_t>, Run> runs_;
};

} // namespace engine
