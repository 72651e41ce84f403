#pragma once

// Engine-internal: textures of sprite images for one SDL renderer.

#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ImageSources;
class Log;

/// A texture and its size in texels; empty when there is nothing to draw.
struct TextureView {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0};
    explicit operator bool() const { return texture != nullptr; }
};

/// The pixel widths SVG art is rasterised at: the smallest bucket at least `pixels` wide, so that
/// art is drawn at most a bucket step smaller than rasterised and a handful of sizes serve all.
int svgSizeBucket(float pixels);

/// Textures made from ImageSources, kept for the renderer's life (across scene loads). SVG art is
/// rasterised once per size bucket; other formats once. A missing or broken image yields the
/// placeholder (a magenta checker), so a fault is visible on screen and logged once.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, ImageSources& sources, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for `key` drawn about `pixels` output pixels large. Empty only for an empty key.
    TextureView get(const std::string& key, glm::vec2 pixels);
    TextureView placeholder();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TextureView view;
        unsigned generation = 0;
    };
    TextureView make(const std::string& key, const std::string& cacheKey, int width, int height);

    SDL_Renderer* renderer_;
    ImageSources* sources_;
    Log* log_;
    std::unordered_map<std::string, Entry> entries_;
    TextureView placeholder_;
};

} // namespace engine
