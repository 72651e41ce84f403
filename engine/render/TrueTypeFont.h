#pragma once

// Engine-internal: a TrueType file read once per process and shared by everything that draws
// with it (the GUI's atlas, the text textures).

#include <filesystem>
#include <string>
#include <vector>

#include <stb_truetype.h>

namespace engine {

struct TrueTypeFont {
    std::vector<unsigned char> bytes; ///< `info` reads the glyphs from here
    stbtt_fontinfo info{};
    /// Why the file cannot be used (naming it); empty when it can.
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// The font in `file`, read and checked on first use; the same object for the rest of the run.
const TrueTypeFont& trueTypeFont(const std::filesystem::path& file);

} // namespace engine
