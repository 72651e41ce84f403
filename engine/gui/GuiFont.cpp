#include "engine/gui/GuiFont.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <imgui.h>
#include <stb_truetype.h>

#include "engine/scenes/FileProvider.h"

namespace engine {

namespace {

constexpr std::size_t kMaxFontBytes = 32u << 20;

struct Holder {
    GuiFont font;
    std::unique_ptr<ImFontAtlas> atlas;
    std::vector<unsigned char> ttf; ///< the atlas reads the glyphs from here
};

/// ImGui asserts on font data it cannot read; check it here first.
bool usableTrueType(const std::vector<unsigned char>& ttf) {
    if (ttf.empty()) return false;
    const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    stbtt_fontinfo info;
    return offset >= 0 && stbtt_InitFont(&info, ttf.data(), offset) != 0;
}

ImFont* addBuiltIn(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.SizePixels = GuiFont::kAtlasSize;
    return atlas.AddFontDefault(&config);
}

} // namespace

const GuiFont& guiFont(const std::filesystem::path& file) {
    static std::map<std::string, std::unique_ptr<Holder>> fonts;
    std::unique_ptr<Holder>& slot = fonts[file.string()];
    if (slot) return slot->font;
    slot = std::make_unique<Holder>();
    Holder& h = *slot;
    h.atlas = std::make_unique<ImFontAtlas>();

    std::string readError;
    const auto bytes = readRegularFile(file, kMaxFontBytes, file.string(), readError);
    if (bytes) h.ttf.assign(bytes->begin(), bytes->end());
    ImFont* font = nullptr;
    if (!bytes) {
        h.font.error = readError;
    } else if (!usableTrueType(h.ttf)) {
        h.font.error = file.string() + " is not a usable TrueType font";
    } else {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 2;
        font = h.atlas->AddFontFromMemoryTTF(h.ttf.data(), static_cast<int>(h.ttf.size()), GuiFont::kAtlasSize,
                                             &config, h.atlas->GetGlyphRangesVietnamese());
    }
    if (font && !h.atlas->Build()) {
        h.font.error = file.string() + ": its glyphs could not be rasterised";
        h.atlas->Clear();
        font = nullptr;
    }
    if (!font) {
        font = addBuiltIn(*h.atlas);
        h.atlas->Build();
    }
    // Builds the RGBA pixels once, so that every renderer can upload them.
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    h.atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    h.font.atlas = h.atlas.get();
    h.font.font = font;
    return h.font;
}

} // namespace engine
