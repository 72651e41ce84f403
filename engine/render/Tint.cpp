/*
 * Tints a surface in place, row by row, and leaves it untouched when the tint is white.
 */
#include "engine/render/Tint.h"

#include <SDL.h>

namespace engine {

void tintPixels(SDL_Surface& surface, Rgba8 tint) {
    if (tint == kWhite8) return;
    const Uint32 r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 p = row[x];
            row[x] = (((p >> 24) * a / 255) << 24) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
                     ((((p >> 8) & 0xFF) * g / 255) << 8) | ((p & 0xFF) * b / 255);
        }
    }
}

} // namespace engine
