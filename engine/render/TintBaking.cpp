/*
 * Tints pixels in place, and decides per image and frame whether a tint is worth a baked copy. The
 * decision rests on when the image's tint last changed and how long the tint has been asked for
 * without a gap, both measured on a counter that only endFrame() advances, so endFrame() has to
 * follow each frame's bake() calls.
 */
#include "engine/render/TintBaking.h"

#include <SDL.h>

namespace engine {

void tintPixels(SDL_Surface& surface, Rgba8 tint) {
    if (tint == kWhite8) return;
    const Uint32 r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 p = row[x];
            row[x] = (((p >> 24) * a / 255) << 24) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
                     ((((p >> 8) & 0xFF) * g / 255) << 8) | ((p & 0xFF) * b / 255);
        }
    }
}

bool TintBaking::bake(const std::string& image, Rgba8 tint, bool baked) {
    auto [it, fresh] = lastTint_.try_emplace(image);
    Seen& seen = it->second;
    if (fresh) {
        // Backdated by 31 frames, past the quiet limit of 30, so an image's first tint is baked at
        // once.
        seen.changed = frame_ - kQuietFrames - 1;
    } else if (seen.tint != tint) {
        seen.changed = frame_;
    }
    seen.tint = tint;
    seen.frame = frame_;
    if (baked) return true;
    auto [r, newRun] = runs_.try_emplace({image, packed(tint)});
    Run& run = r->second;
    if (newRun || run.last < frame_ - 1) run.since = frame_;
    run.last = frame_;
    const bool othersLately = frame_ - seen.changed <= kQuietFrames;
    return !othersLately || frame_ - run.since >= kSteadyFrames;
}

void TintBaking::endFrame() {
    ++frame_;
    std::erase_if(runs_, [this](const auto& r) { return r.second.last < frame_ - 1; });
    std::erase_if(lastTint_, [this](const auto& s) { return s.second.frame < frame_ - kQuietFrames; });
}

} // namespace engine
