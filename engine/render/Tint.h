#pragma once

// Engine-internal: tints as SDL applies them.

#include <cstdint>

#include <glm/ext/vector_uint4_sized.hpp>

struct SDL_Surface;

namespace engine {

using Rgba8 = glm::u8vec4;
constexpr Rgba8 kWhite8{255, 255, 255, 255};

/// The four bytes in one word.
constexpr std::uint32_t packed(Rgba8 t) {
    return static_cast<std::uint32_t>(t.r) << 24 | static_cast<std::uint32_t>(t.g) << 16 |
           static_cast<std::uint32_t>(t.b) << 8 | t.a;
}

/// Multiplies every pixel of an ARGB8888 surface by `tint`, channel by channel, exactly as SDL's
/// tinted copy does it while drawing (v × t / 255, rounded down).
void tintPixels(SDL_Surface& surface, Rgba8 tint);

} // namespace engine
