#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

/// A tile reference from a tile layer or a tile object: the tile's global id and its flip bits.
struct TileGid {
    static constexpr std::uint32_t kFlipH = 0x80000000u;
    static constexpr std::uint32_t kFlipV = 0x40000000u;
    static constexpr std::uint32_t kFlipD = 0x20000000u;
    static constexpr std::uint32_t kHexRotate = 0x10000000u; ///< hexagonal maps only; cleared
    static constexpr std::uint32_t kFlagMask = kFlipH | kFlipV | kFlipD | kHexRotate;

    std::uint32_t id = 0; ///< 0: no tile
    bool flipH = false;
    bool flipV = false;
    bool flipD = false;

    static constexpr TileGid decode(std::uint32_t raw) {
        return {raw & ~kFlagMask, (raw & kFlipH) != 0, (raw & kFlipV) != 0, (raw & kFlipD) != 0};
    }
};

/// Where a point of a tile (pixels, y down, from the tile's top-left, tile `w`×`h` pixels) ends up
/// once the tile is drawn with these flips: the diagonal flip (swap of x and y) first, then the
/// horizontal and the vertical flip across the flipped tile.
inline glm::dvec2 flipTilePoint(glm::dvec2 p, double w, double h, const TileGid& gid) {
    if (gid.flipD) {
        p = {p.y, p.x};
        const double t = w;
        w = h;
        h = t;
    }
    if (gid.flipH) p.x = w - p.x;
    if (gid.flipV) p.y = h - p.y;
    return p;
}

} // namespace engine
