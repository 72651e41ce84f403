/*
 * Builds one glyph atlas per font file and keeps it for the life of the process. A file that
 * cannot be read or rasterised leaves its reason in `error` and gets ImGui's built-in font, so
 * callers receive a usable font either way.
 */
#include "engine/gui/GuiFont.h"

#include <map>
#include <memory>

#include <imgui.h>

#include "engine/render/TrueTypeFont.h"

namespace engine {

namespace {

// Owns the atlas behind the raw pointers in `font`. Holders live on the heap and are never
// removed, so returned references stay valid.
struct Holder {
    GuiFont font;
    std::unique_ptr<ImFontAtlas> atlas;
};

ImFont* addBuiltIn(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.SizePixels = GuiFont::kAtlasSize;
    return atlas.AddFontDefault(&config);
}

} // namespace

const GuiFont& guiFont(const std::filesystem::path& file) {
    static std::map<std::string, std::unique_ptr<Holder>> fonts;
    // Keyed by the path as spelled: two spellings of one file build two atlases.
    std::unique_ptr<Holder>& slot = fonts[file.string()];
    if (slot) return slot->font;
    slot = std::make_unique<Holder>();
    Holder& h = *slot;
    h.atlas = std::make_unique<ImFontAtlas>();

    // ImGui asserts on font data it cannot read: trueTypeFont has checked it.
    const TrueTypeFont& ttf = trueTypeFont(file);
    ImFont* font = nullptr;
    if (!ttf) {
        h.font.error = ttf.error;
    } else {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false; // the atlas only reads the shared bytes
        config.OversampleH = 2;
        font = h.atlas->AddFontFromMemoryTTF(const_cast<unsigned char*>(ttf.bytes.data()),
                                             static_cast<int>(ttf.bytes.size()), GuiFont::kAtlasSize, &config,
                                             h.atlas->GetGlyphRangesVietnamese());
    }
    if (font && !h.atlas->Build()) {
        h.font.error = file.string() + ": its glyphs could not be rasterised";
        // Drops the font that failed, so the atlas holds only the built-in one when it is built
        // again below.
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
