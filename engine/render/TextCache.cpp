/*
 * Turns text into textures and keeps them for reuse. A request becomes a string key, and render()
 * either returns the entry under that key or rasterises, tints and uploads a new one. The map and
 * the recency list hold the same keys, with each entry pointing at its list node. Eviction waits
 * for endFrame(), so views handed out during a frame stay valid until then.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "engine/core/Utf8.h"
#include "engine/log/Log.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log, std::size_t capacity,
                     bool bakeTints)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(&log), capacity_(std::max<std::size_t>(capacity, 1)),
      bakeTints_(bakeTints) {}

TextCache::~TextCache() {
    // The SDL renderer has to outlive this cache, because destroying a renderer also frees its
    // textures.
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.view.texture);
}

TextRaster* TextCache::raster() {
    // The font is opened on the first miss; a failure is remembered so that it is neither retried
    // nor logged again.
    if (raster_) return &*raster_;
    if (fontFailed_) return nullptr;
    const TrueTypeFont& font = trueTypeFont(fontFile_);
    if (!font) {
        log_->error("font " + fontFile_.string() + " cannot be opened: " + font.error);
        fontFailed_ = true;
        return nullptr;
    }
    return &raster_.emplace(font.info);
}

TextureView TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Rgba8 tint) {
    if (text.empty()) return {};
    // Clamping before the key is built lets out-of-range requests share an entry: sizes 300 and
    // 500 both become 256.
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(wrapWidth) + '|' +
                      std::to_string(static_cast<int>(align)) + '|';
    if (bakeTints_ && tint != kWhite8) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x|", tint.r, tint.g, tint.b, tint.a);
        std::string tinted = key + hex + text;
        const bool baked = entries_.contains(tinted);
        // Until the tinted copy is due, the white one is returned, and its view's tint says that
        // nothing is baked in.
        if (settling_.makeNow(key + text, packed(tint), baked)) return render(text, pixelSize, wrapWidth, align, tint, std::move(tinted));
    }
    return render(text, pixelSize, wrapWidth, align, kWhite8, key + text);
}

TextureView TextCache::render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Rgba8 tint,
                              std::string key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node without invalidating the stored iterator.
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.view;
    }
    TextRaster* r = raster();
    if (!r) return {};
    SDL_Surface* surface = r->render(decodeUtf8(text), pixelSize, wrapWidth, align);
    if (!surface) {
        log_->error(std::string("text cannot be rendered: ") + SDL_GetError());
        return {};
    }
    tintPixels(*surface, tint);
    TextureView view;
    view.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    view.size = {surface->w, surface->h};
    view.tint = tint;
    view.id = newTextureId();
    SDL_FreeSurface(surface);
    if (!view.texture) return {};
    SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_BLEND);
    // The list takes its copy of the key before the map takes the string itself.
    recent_.push_front(key);
    entries_.emplace(std::move(key), Entry{view, recent_.begin()});
    return view;
}

void TextCache::endFrame() {
    settling_.endFrame();
    evict();
}

void TextCache::evict() {
    while (entries_.size() > capacity_) {
        // The lookup succeeds because keys enter and leave both containers together.
        auto it = entries_.find(recent_.back());
        SDL_DestroyTexture(it->second.view.texture);
        entries_.erase(it);
        recent_.pop_back();
    }
}

} // namespace engine
