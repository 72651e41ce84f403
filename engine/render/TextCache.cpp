#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;

int wrapAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log, std::size_t capacity,
                     bool bakeTints)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(&log), capacity_(std::max<std::size_t>(capacity, 1)),
      bakeTints_(bakeTints) {
    if (TTF_Init() != 0) {
        log_->error(std::string("text rendering unavailable: ") + TTF_GetError());
        fontFailed_ = true;
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.view.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (TTF_WasInit() > 0) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (fontFailed_) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!f) {
        log_->error("font " + fontFile_.string() + " cannot be opened: " + TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = f;
    return f;
}

TextureView TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Rgba8 tint) {
    if (text.empty()) return {};
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(wrapWidth) + '|' +
                      std::to_string(static_cast<int>(align)) + '|';
    if (bakeTints_ && tint != kWhite8) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x|", tint.r, tint.g, tint.b, tint.a);
        std::string tinted = key + hex + text;
        const bool baked = entries_.contains(tinted);
        if (settling_.makeNow(key + text, packed(tint), baked)) return render(text, pixelSize, wrapWidth, align, tint, std::move(tinted));
    }
    return render(text, pixelSize, wrapWidth, align, kWhite8, key + text);
}

TextureView TextCache::render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Rgba8 tint,
                              std::string key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.view;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return {};
    TTF_SetFontWrappedAlign(f, wrapAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (!surface) {
        log_->error(std::string("text cannot be rendered: ") + TTF_GetError());
        return {};
    }
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) tintPixels(*surface, tint);
    TextureView view;
    view.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    view.size = {surface->w, surface->h};
    view.tint = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? tint : kWhite8;
    view.id = newTextureId();
    SDL_FreeSurface(surface);
    if (!view.texture) return {};
    SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_BLEND);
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
        auto it = entries_.find(recent_.back());
        SDL_DestroyTexture(it->second.view.texture);
        entries_.erase(it);
        recent_.pop_back();
    }
}

} // namespace engine
