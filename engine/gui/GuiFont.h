#pragma once

#include <filesystem>
#include <string>

struct ImFont;
struct ImFontAtlas;

namespace engine {

/// Engine-internal: the GUI's font atlas, built once per font file for the whole process and
/// shared by every Gui (each engine of a test run, for one).
struct GuiFont {
    /// Size the glyphs are rasterised at; other sizes scale from it.
    static constexpr float kAtlasSize = 32.0f;

    ImFontAtlas* atlas = nullptr;
    ImFont* font = nullptr;
    /// Why `file` could not be used, in which case ImGui's built-in font stands in; empty otherwise.
    std::string error;
};

/// The atlas for a TrueType file, with the Latin and Vietnamese glyphs, built on first use.
const GuiFont& guiFont(const std::filesystem::path& file);

} // namespace engine
