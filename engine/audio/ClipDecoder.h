#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/Clip.h"

namespace engine {

/// Decodes a WAV or Ogg Vorbis file (told apart by their first bytes) whole, converted to the
/// output rate, mono or stereo as it is (more channels folded into two). Nothing, with `error`
/// set, when it cannot.
std::optional<Clip> decodeClip(const std::filesystem::path& file, std::string& error);

/// Converts raw samples in an SDL audio format (AUDIO_S16SYS, AUDIO_U8, ...) at `channels` and
/// `rate` to the output rate, mono or stereo (more channels folded into two). Nothing, with `error` set, for a format SDL cannot convert.
std::optional<Clip> convertToOutput(std::span<const std::uint8_t> bytes, std::uint16_t format, int channels, int rate,
                                    std::string& error);

} // namespace engine
