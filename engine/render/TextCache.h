#pragma once

// Engine-internal: UTF-8 text rendered to textures with stb_truetype.

#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/TextAlign.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Renders text in one font (the bundled one) as white, anti-aliased textures, to be tinted
/// when drawn; with `bakeTints` (the software renderer) the tint is baked into a copy as
/// VariantSettling decides. Entries are keyed by pixel size, wrap width, alignment, tint and text; at
/// the end of a frame the least recently used are dropped once more than `capacity` are kept.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log, std::size_t capacity = 256,
              bool bakeTints = false);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// `text` at `pixelSize` pixels, wrapped to `wrapWidth` pixels (0: only at line breaks).
    /// Empty for empty text or when the font cannot be opened (logged once).
    TextureView get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Rgba8 tint = kWhite8);
    std::size_t size() const { return entries_.size(); }
    /// Ends a frame, once what was drawn in it is on the screen: drops the least recently used
    /// past the capacity (never during a frame, whose drawing may still use them).
    void endFrame();

private:
    struct Entry {
        TextureView view;
        std::list<std::string>::iterator age;
    };
    /// The rasteriser, once the font has been opened; null when it cannot be.
    TextRaster* raster();
    TextureView render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Rgba8 tint,
                       std::string key);
    void evict();

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    Log* log_;
    std::size_t capacity_;
    bool fontFailed_ = false;
    bool bakeTints_;
    VariantSettling settling_;
    std::optional<TextRaster> raster_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> recent_; // most recently used first
};

} // namespace engine
