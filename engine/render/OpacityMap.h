#pragma once

// Engine-internal: where an image is fully opaque.

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Which 8 x 8 blocks of an image are fully opaque, so that a copy of an opaque part of a partly
/// transparent image (a tile of an atlas, the inside of a panel) is copied rather than blended,
/// which the software renderer does several times faster.
class OpacityMap {
public:
    static constexpr int kBlock = 8;

    /// Reads an ARGB8888 surface.
    explicit OpacityMap(const SDL_Surface& surface);

    /// Every texel opaque.
    bool all() const { return all_; }
    /// Every texel of the rectangle (texels, clipped to the image) opaque.
    bool opaque(int x, int y, int w, int h) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool all_ = true;
    std::vector<std::uint8_t> blocks_; ///< 1 where the block is opaque, row by row
};

} // namespace engine
