#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/ImageSources.h"

namespace engine {

namespace {
constexpr std::array<int, 15> kBuckets{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};
} // namespace

int svgSizeBucket(float pixels) {
    for (int b : kBuckets) {
        if (pixels <= static_cast<float>(b)) return b;
    }
    return kBuckets.back();
}

TextureCache::TextureCache(SDL_Renderer* renderer, ImageSources& sources, Log& log)
    : renderer_(renderer), sources_(&sources), log_(&log) {}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.view.texture != placeholder_.texture) SDL_DestroyTexture(entry.view.texture);
    }
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

TextureView TextureCache::placeholder() {
    if (placeholder_) return placeholder_;
    constexpr int kSize = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            row[x] = magenta ? 0xFFFF00FFu : 0xFF202020u;
        }
    }
    placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    placeholder_.size = {kSize, kSize};
    SDL_FreeSurface(s);
    return placeholder_;
}

TextureView TextureCache::get(const std::string& key, glm::vec2 pixels) {
    if (key.empty()) return {};
    const auto* bytes = sources_->bytes(key);
    if (!bytes) return placeholder();

    int width = 0;
    int height = 0;
    std::string cacheKey = key;
    if (ImageSources::isSvg(*bytes)) {
        const auto natural = sources_->naturalSize(key);
        if (!natural || natural->x <= 0 || natural->y <= 0) return placeholder();
        const float aspect = static_cast<float>(natural->y) / static_cast<float>(natural->x);
        // Wide enough for both drawn edges, never taller than the largest bucket.
        const float wanted = std::max(std::abs(pixels.x), std::abs(pixels.y) / aspect);
        width = svgSizeBucket(std::min(wanted, static_cast<float>(kBuckets.back()) / std::max(aspect, 1.0f)));
        height = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * aspect)));
        cacheKey += '@' + std::to_string(width);
    }
    const unsigned generation = sources_->generation(key);
    if (auto it = entries_.find(cacheKey); it != entries_.end()) {
        if (it->second.generation == generation) return it->second.view;
        if (it->second.view.texture != placeholder_.texture) SDL_DestroyTexture(it->second.view.texture);
        entries_.erase(it);
    }
    TextureView view = make(key, cacheKey, width, height);
    entries_[cacheKey] = Entry{view, generation};
    return view;
}

TextureView TextureCache::make(const std::string& key, const std::string& cacheKey, int width, int height) {
    std::string error;
    SDL_Surface* surface = ImageSources::decode(*sources_->bytes(key), width, height, error);
    if (!surface) {
        log_->error("image '" + key + "' cannot be read: " + error);
        return placeholder();
    }
    TextureView view;
    view.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    view.size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!view.texture) {
        log_->error("texture for '" + cacheKey + "' cannot be made: " + SDL_GetError());
        return placeholder();
    }
    SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_BLEND);
    return view;
}

} // namespace engine
