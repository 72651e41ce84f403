/*
 * Records for each block of an image whether its alpha is 255 throughout, then answers rectangle
 * queries from the blocks alone. The constructor reads the pixels once and keeps no reference to
 * the surface.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>

#include <SDL.h>

namespace engine {

// Sizes are rounded up so that a partial block at the edge counts: 20 texels need (20 + 7) / 8 = 3
// columns.
OpacityMap::OpacityMap(const SDL_Surface& s)
    : columns_((s.w + kBlock - 1) / kBlock), rows_((s.h + kBlock - 1) / kBlock), width_(s.w), height_(s.h),
      blocks_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 1) {
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        std::uint8_t* blocks = blocks_.data() + static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(columns_);
        for (int bx = 0; bx < columns_; ++bx) {
            const int end = std::min(s.w, (bx + 1) * kBlock);
            Uint32 alpha = 0xFF000000u;
            // The AND keeps all eight alpha bits set just when each texel has alpha 255.
            for (int x = bx * kBlock; x < end; ++x) alpha &= row[x];
            if ((alpha & 0xFF000000u) != 0xFF000000u) blocks[bx] = 0;
        }
    }
    all_ = std::all_of(blocks_.begin(), blocks_.end(), [](std::uint8_t b) { return b != 0; });
}

// A transparent texel outside the rectangle but in a block it touches also gives false, so false
// means not known to be opaque.
bool OpacityMap::opaque(int x, int y, int w, int h) const {
    if (all_) return true;
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_);
    const int y1 = std::min(y + h, height_);
    if (x0 >= x1 || y0 >= y1) return true; // nothing of the image is copied
    for (int by = y0 / kBlock; by <= (y1 - 1) / kBlock; ++by) {
        const std::uint8_t* blocks = blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(columns_);
        for (int bx = x0 / kBlock; bx <= (x1 - 1) / kBlock; ++bx) {
            if (blocks[bx] == 0) return false;
        }
    }
    return true;
}

} // namespace engine
