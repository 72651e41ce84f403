// libFuzzer target over image bytes from outside the game (a downloaded icon): the check must never
// crash, and what it accepts must decode within the size it allows.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageSources.h"

namespace {
constexpr int kMaxSide = 256;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    std::string error;
    const auto header = engine::ImageSources::headerSize(bytes);
    if (!engine::ImageSources::checkOutsideImage(bytes, kMaxSide, error)) {
        if (error.empty()) __builtin_trap(); // a refusal always says why
        return 0;
    }
    if (engine::ImageSources::isSvg(bytes)) return 0; // rasterised at the size it is shown
    if (!header || header->x > kMaxSide || header->y > kMaxSide) __builtin_trap();
    SDL_Surface* surface = engine::ImageSources::decode(bytes, 0, 0, error);
    if (!surface) __builtin_trap(); // accepted means it decodes
    if (surface->w > kMaxSide || surface->h > kMaxSide) __builtin_trap();
    SDL_FreeSurface(surface);
    return 0;
}
