#pragma once

// Engine-internal: textures of sprite images for one SDL renderer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RasterCache.h"
#include "engine/render/Tint.h"
#include "engine/render/VariantSettling.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class ImageSources;
class Log;
class OpacityMap;

/// A texture and its size in texels; empty when there is nothing to draw.
struct TextureView {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0};
    bool opaque = false;   ///< every texel fully opaque
    const OpacityMap* opacity = nullptr; ///< where it is opaque, for partly opaque images (else null)
    Rgba8 tint = kWhite8;  ///< the tint already baked into the texels
    std::uint64_t id = 0;  ///< tells textures apart; never the same for two textures
    explicit operator bool() const { return texture != nullptr; }
};

/// A new TextureView::id.
std::uint64_t newTextureId();

/// The pixel widths SVG art is rasterised at: the smallest bucket at least `pixels` wide, so that
/// art is drawn at most a bucket step smaller than rasterised and a handful of sizes serve all.
int svgSizeBucket(float pixels);

/// Textures made from ImageSources, kept for the renderer's life (across scene loads). SVG art is
/// rasterised once per size bucket; other formats once. A missing or broken image yields the
/// placeholder (a magenta checker), so a fault is visible on screen and logged once.
///
/// With `exactSizes` (for the software renderer, whose scaled, tinted and blended copies are slow)
/// every image is prepared at exactly the pixel size it is drawn at and with its tint baked in, so
/// drawing is a plain 1:1 copy. VariantSettling decides when: while an image's size or tint
/// animates, the texture of it nearest in size (of that tint, or untinted) is drawn scaled and
/// tinted instead. Sizes not drawn for five seconds, tinted copies not drawn for one, are dropped
/// by trim(). With a `raster` cache, rasterised SVG art is taken from it and added to it.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, ImageSources& sources, Log& log, bool exactSizes = false,
                 RasterCache* raster = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for `key` drawn about `pixels` output pixels large, to be drawn tinted by `tint`:
    /// with exact sizes it may come at another size while the drawn one changes, and with the tint
    /// baked in (see TextureView::tint). Empty only for an empty key.
    TextureView get(const std::string& key, glm::vec2 pixels, Rgba8 tint = kWhite8);
    TextureView placeholder();
    /// Textures kept.
    std::size_t size() const;
    bool exactSizes() const { return exact_; }
    /// Ends a frame: with exact sizes, drops the textures not drawn lately.
    void trim();

private:
    struct Entry {
        TextureView view;
        std::shared_ptr<const OpacityMap> opacity; ///< what view.opacity points to
        glm::ivec2 asked{0};   ///< the size asked for (the bucket's width in bucket mode)
        Rgba8 tint = kWhite8;
        unsigned generation = 0;
        unsigned long lastUsed = 0;
    };
    /// Every texture made of one image.
    using Variants = std::vector<Entry>;

    Entry* find(Variants& variants, glm::ivec2 asked, Rgba8 tint);
    /// The texture nearest in size to `asked` that can be drawn tinted `tint`; null when none.
    Entry* nearest(Variants& variants, glm::ivec2 asked, Rgba8 tint);
    TextureView use(Entry& entry);
    Entry placeholderEntry();
    Entry make(const std::string& key, int width, int height, bool exact, Rgba8 tint);
    /// From the disk cache straight into a streaming texture; nothing when the entry is not there.
    std::optional<Entry> fromCache(const std::string& key, const RasterCache::Key& diskKey, Rgba8 tint);
    /// From pixels in a surface, which it frees; `known`: `opaque` says whether all are opaque;
    /// with `store` the untinted pixels go into the disk cache under it.
    Entry fromSurface(const std::string& key, SDL_Surface* surface, bool opaque, bool known, Rgba8 tint,
                      const RasterCache::Key* store);
    /// Fresh pixels readied for drawing (the opacity found, unless `known`, and the tint baked
    /// in); the opacity map where the image is partly opaque.
    std::shared_ptr<OpacityMap> preparePixels(SDL_Surface& pixels, bool& opaque, bool known, Rgba8 tint,
                                              const RasterCache::Key* store);
    Entry entryOf(const std::string& key, SDL_Texture* texture, glm::ivec2 size, bool opaque,
                  std::shared_ptr<OpacityMap> map, Rgba8 tint);
    void drop(Entry& entry);

    /// The image at `width` x `height` (exact) or as the bucket asks; nullptr with `error` set
    /// (or empty when the fault is already reported).
    SDL_Surface* decodeAt(const std::vector<unsigned char>& bytes, const std::string& key, int width, int height,
                          bool exact, std::string& error);

    SDL_Renderer* renderer_;
    ImageSources* sources_;
    RasterCache* raster_;
    Log* log_;
    std::unordered_map<std::string, Variants> images_;
    TextureView placeholder_;
    VariantSettling settling_;
    bool exact_;
    unsigned long frame_ = 0;
};

} // namespace engine
