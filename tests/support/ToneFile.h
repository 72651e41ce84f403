#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace game::testing {

/// A mono 16-bit WAV of a quiet sine, `seconds` long.
inline void writeTone(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // bytes per frame
    u16(16);       // bits per sample
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000.0 * std::sin(i * 0.06))));
    }
}

} // namespace game::testing
