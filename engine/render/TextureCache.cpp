/*
 * Supplies textures for images and keeps several variants of each, told apart by requested size
 * and tint. In exact mode, used for the software renderer, variants match the drawn size and may
 * have the tint baked in; otherwise SVGs come in a few bucket widths and other images in one size.
 * get() chooses or creates a variant, make() takes its pixels from the raster cache or a decode,
 * and preparePixels() and entryOf() finish it. trim() ends each frame and ages out unused exact
 * variants. An image that cannot be had is shown as a shared checkerboard.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/ImageSources.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/RasterCache.h"

namespace engine {

namespace {
constexpr std::array<int, 15> kBuckets{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};
} // namespace

std::uint64_t newTextureId() {
    // Ids start at 1 and are not reused, so a new texture can be told from a destroyed one even at
    // the same address.
    static std::uint64_t next = 0;
    return ++next;
}

int svgSizeBucket(float pixels) {
    // The smallest bucket that covers the request wins: 65 gives 96. Anything beyond the last
    // bucket gets 2048 and is scaled up when drawn.
    for (int b : kBuckets) {
        if (pixels <= static_cast<float>(b)) return b;
    }
    return kBuckets.back();
}

TextureCache::TextureCache(SDL_Renderer* renderer, ImageSources& sources, Log& log, bool exactSizes,
                           RasterCache* raster)
    : renderer_(renderer), sources_(&sources), raster_(raster), log_(&log), exact_(exactSizes) {}

TextureCache::~TextureCache() {
    for (auto& [key, variants] : images_) {
        // Entries go before the placeholder, since drop() compares against its texture to leave
        // the shared one alone.
        for (Entry& e : variants) drop(e);
    }
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

std::size_t TextureCache::size() const {
    std::size_t n = 0;
    for (const auto& [key, variants] : images_) n += variants.size();
    return n;
}

void TextureCache::drop(Entry& entry) {
    // Several entries may hold the placeholder's texture, so destroying it here would break the
    // others.
    if (entry.view.texture && entry.view.texture != placeholder_.texture) SDL_DestroyTexture(entry.view.texture);
    entry.view.texture = nullptr;
}

void TextureCache::trim() {
    ++frame_;
    settling_.endFrame();
    constexpr unsigned long kKeepFrames = 300;
    constexpr unsigned long kKeepTintedFrames = 60;
    // The frame count advances in both modes, but only exact mode discards, and only on every 60th
    // frame. A tinted variant last used in frame 10 survives frame 60, at a gap of 50, and goes in
    // frame 120, at a gap of 110.
    if (!exact_ || frame_ % 60 != 0) return;
    for (auto it = images_.begin(); it != images_.end();) {
        std::erase_if(it->second, [&](Entry& e) {
            const unsigned long keep = e.tint == kWhite8 ? kKeepFrames : kKeepTintedFrames;
            if (frame_ - e.lastUsed <= keep) return false;
            drop(e);
            return true;
        });
        // A key whose last variant went is removed as well, so an image no longer drawn leaves no
        // empty list behind.
        it = it->second.empty() ? images_.erase(it) : std::next(it);
    }
}

TextureView TextureCache::placeholder() {
    if (placeholder_) return placeholder_;
    constexpr int kSize = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            // Squares of 4 pixels give a 2 x 2 checkerboard of magenta and dark grey.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            row[x] = magenta ? 0xFFFF00FFu : 0xFF202020u;
        }
    }
    placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    placeholder_.size = {kSize, kSize};
    placeholder_.opaque = true;
    placeholder_.id = newTextureId();
    SDL_FreeSurface(s);
    return placeholder_;
}

TextureView TextureCache::get(const std::string& key, glm::vec2 pixels, Rgba8 tint) {
    if (key.empty()) return {};
    const auto* bytes = sources_->bytes(key);
    if (!bytes) return placeholder();

    int width = 0;
    int height = 0;
    glm::ivec2 asked{0};
    if (exact_) {
        constexpr float kMax = 4096.0f;
        // The absolute value admits mirrored sizes, and the floor of 1 keeps a very small sprite
        // from asking for an empty texture.
        width = static_cast<int>(std::lround(std::clamp(std::abs(pixels.x), 1.0f, kMax)));
        height = static_cast<int>(std::lround(std::clamp(std::abs(pixels.y), 1.0f, kMax)));
        asked = {width, height};
    } else if (ImageSources::isSvg(*bytes)) {
        const auto natural = sources_->naturalSize(key);
        if (!natural || natural->x <= 0 || natural->y <= 0) return placeholder();
        const float aspect = static_cast<float>(natural->y) / static_cast<float>(natural->x);
        // Wide enough for both drawn edges, never taller than the largest bucket.
        const float wanted = std::max(std::abs(pixels.x), std::abs(pixels.y) / aspect);
        // For a natural size of 100 x 200 drawn at 40 x 60, the aspect is 2 and the wanted width
        // max(40, 30) = 40, which gives bucket 48 and a height of 96. The width is capped at 2048
        // / 2 = 1024 so that the height stays within 2048.
        width = svgSizeBucket(std::min(wanted, static_cast<float>(kBuckets.back()) / std::max(aspect, 1.0f)));
        height = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * aspect)));
        asked = {width, 0};
    }
    // Accelerated renderers scale and tint for free: only the software one gets tinted copies.
    if (!exact_) tint = kWhite8;

    Variants& variants = images_[key];
    const unsigned generation = sources_->generation(key);
    // Looking at the first variant is enough: the list is emptied on a change before anything is
    // added, so its entries share one generation.
    if (!variants.empty() && variants.front().generation != generation) {
        for (Entry& e : variants) drop(e); // the image was replaced
        variants.clear();
    }
    Entry* exact = find(variants, asked, tint);
    // Width, height and tint are packed side by side; sizes up to 4096 fit their 16 bits.
    const std::uint64_t variant = static_cast<std::uint64_t>(asked.x) << 48 | static_cast<std::uint64_t>(asked.y) << 32 | packed(tint);
    // Bucket mode reuses a match or makes one at once. Exact mode does so only when makeNow
    // agrees; otherwise the closest usable variant stands in, and with none at hand a white one is
    // made at the asked size.
    if (!exact_ || settling_.makeNow(key, variant, exact != nullptr)) {
        if (exact) return use(*exact);
    } else if (Entry* stand = nearest(variants, asked, tint)) {
        return use(*stand); // drawn scaled or tinted until the variant holds
    } else {
        tint = kWhite8; // the stand-in for what follows, tinted while drawing
    }
    Entry made = make(key, width, height, exact_, tint);
    // make() leaves these three unset. They are what later calls search by, and they use the
    // requested size even if the texture came out different.
    made.asked = asked;
    made.tint = tint;
    made.generation = generation;
    variants.push_back(std::move(made));
    // Going through use() stamps the new entry with the current frame, without which trim() could
    // take it for an old one.
    return use(variants.back());
}

TextureCache::Entry* TextureCache::find(Variants& variants, glm::ivec2 asked, Rgba8 tint) {
    for (Entry& e : variants) {
        if (e.asked == asked && e.tint == tint) return &e;
    }
    return nullptr;
}

TextureCache::Entry* TextureCache::nearest(Variants& variants, glm::ivec2 asked, Rgba8 tint) {
    Entry* best = nullptr;
    int bestDistance = 0;
    for (Entry& e : variants) {
        // A different baked tint cannot be undone while drawing, whereas white can still be
        // tinted.
        if (e.tint != tint && e.tint != kWhite8) continue;
        // Of two at the same size, the one with the tint baked in.
        const int distance = 2 * (std::abs(e.asked.x - asked.x) + std::abs(e.asked.y - asked.y)) + (e.tint == tint ? 0 : 1);
        if (!best || distance < bestDistance) {
            best = &e;
            bestDistance = distance;
        }
    }
    return best;
}

TextureView TextureCache::use(Entry& entry) {
    entry.lastUsed = frame_;
    return entry.view;
}

SDL_Surface* TextureCache::decodeAt(const std::vector<unsigned char>& bytes, const std::string& key, int width,
                                    int height, bool exact, std::string& error) {
    SDL_Surface* surface = nullptr;
    if (exact && ImageSources::isSvg(bytes)) {
        // Rasterised to cover the target on both axes (SVG keeps its proportions), then fitted.
        const auto natural = sources_->naturalSize(key);
        if (!natural || natural->x <= 0 || natural->y <= 0) return nullptr; // reported by naturalSize
        // The larger ratio covers both axes: a 100 x 50 image wanted at 75 x 75 gets scale 1.5, is
        // rasterised at 150 x 75 and then squeezed to 75 x 75.
        const float scale = std::max(static_cast<float>(width) / static_cast<float>(natural->x),
                                     static_cast<float>(height) / static_cast<float>(natural->y));
        surface = ImageSources::decode(bytes, std::max(1, static_cast<int>(std::ceil(natural->x * scale))),
                                       std::max(1, static_cast<int>(std::ceil(natural->y * scale))), error);
    } else {
        surface = ImageSources::decode(bytes, width, height, error);
    }
    if (surface && exact && (surface->w != width || surface->h != height)) {
        SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fitted && SDL_SoftStretchLinear(surface, nullptr, fitted, nullptr) == 0) {
            SDL_FreeSurface(surface);
            surface = fitted;
        } else if (fitted) {
            // If the stretch fails, the unfitted surface is returned, so callers read the size
            // from the surface and not from their request.
            SDL_FreeSurface(fitted);
        }
    }
    return surface;
}

TextureCache::Entry TextureCache::placeholderEntry() {
    Entry e;
    e.view = placeholder();
    return e;
}

TextureCache::Entry TextureCache::make(const std::string& key, int width, int height, bool exact, Rgba8 tint) {
    // get() has already checked that the bytes exist.
    const auto& bytes = *sources_->bytes(key);
    const bool cached = raster_ && raster_->enabled() && ImageSources::isSvg(bytes);
    RasterCache::Key diskKey;
    if (cached) {
        // Hashing the contents means an edited image does not pick up its old raster. The last
        // field separates fitted rasters from bucket ones of equal size.
        diskKey = {RasterCache::hashBytes(bytes), width, height, exact ? 'e' : 'b'};
        if (exact_) {
            // A software texture is plain memory: the cached pixels are read straight into it.
            if (std::optional<Entry> made = fromCache(key, diskKey, tint)) return std::move(*made);
        } else {
            bool opaque = false;
            // Cached pixels come with their opacity known, so they are neither examined for it nor
            // stored again. A failed load falls through to decoding.
            if (SDL_Surface* surface = raster_->load(diskKey, opaque)) return fromSurface(key, surface, opaque, true, tint, nullptr);
        }
    }
    std::string error;
    SDL_Surface* surface = decodeAt(bytes, key, width, height, exact, error);
    if (!surface) {
        // An empty message means the cause was already reported.
        if (!error.empty()) log_->error("image '" + key + "' cannot be read: " + error);
        sources_->markBroken(key);
        return placeholderEntry();
    }
    return fromSurface(key, surface, false, false, tint, cached ? &diskKey : nullptr);
}

std::optional<TextureCache::Entry> TextureCache::fromCache(const std::string& key, const RasterCache::Key& diskKey,
                                                           Rgba8 tint) {
    SDL_Texture* texture = nullptr;
    RasterCache::Pixels locked;
    glm::ivec2 size{0};
    bool opaque = false;
    // load() calls back with the image's size to learn where to write, which lets the texture be
    // created and locked before any pixels are read.
    const bool read = raster_->load(diskKey, opaque, [&](int width, int height) -> RasterCache::Pixels {
        size = {width, height};
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture || SDL_LockTexture(texture, nullptr, &locked.pixels, &locked.pitch) != 0) return {};
        return locked;
    });
    SDL_Surface* pixels = read ? SDL_CreateRGBSurfaceWithFormatFrom(locked.pixels, size.x, size.y, 32, locked.pitch,
                                                                     SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
    std::shared_ptr<OpacityMap> map;
    if (pixels) {
        // The pixels can be reached only while the texture is locked, so the opacity map and the
        // tint are done before unlocking. The surface merely wraps that memory, and freeing it
        // leaves the pixels in place.
        map = preparePixels(*pixels, opaque, true, tint, nullptr);
        SDL_FreeSurface(pixels);
    }
    if (locked.pixels) SDL_UnlockTexture(texture);
    if (!pixels) {
        // A texture created for a read that failed has no owner yet and has to be destroyed here.
        if (texture) SDL_DestroyTexture(texture);
        return std::nullopt; // made afresh instead
    }
    return entryOf(key, texture, size, opaque, std::move(map), tint);
}

TextureCache::Entry TextureCache::fromSurface(const std::string& key, SDL_Surface* surface, bool opaque, bool known,
                                              Rgba8 tint, const RasterCache::Key* store) {
    // Takes over the surface and frees it. Preparation comes before the upload because it tints
    // the pixels and may change `opaque`.
    std::shared_ptr<OpacityMap> map = preparePixels(*surface, opaque, known, tint, store);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const glm::ivec2 size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return entryOf(key, texture, size, opaque, std::move(map), tint);
}

std::shared_ptr<OpacityMap> TextureCache::preparePixels(SDL_Surface& pixels, bool& opaque, bool known, Rgba8 tint,
                                                        const RasterCache::Key* store) {
    // Which parts are opaque, of the image as drawn untinted (a fully opaque one needs no map).
    std::shared_ptr<OpacityMap> map;
    if (!(known && opaque)) map = std::make_shared<OpacityMap>(pixels);
    if (!known) {
        opaque = map->all();
        // Storing comes before tinting, so the disk copy stays untinted and serves every tint.
        if (store) raster_->store(*store, pixels, opaque);
    }
    if (map && map->all()) map.reset();
    tintPixels(pixels, tint);
    // A translucent tint leaves no pixel fully opaque, so both the flag and the map would be
    // wrong.
    if (tint.a != 255) {
        opaque = false;
        map.reset();
    }
    return map;
}

TextureCache::Entry TextureCache::entryOf(const std::string& key, SDL_Texture* texture, glm::ivec2 size, bool opaque,
                                          std::shared_ptr<OpacityMap> map, Rgba8 tint) {
    if (!texture) {
        log_->error("texture for '" + key + "' cannot be made: " + SDL_GetError());
        return placeholderEntry();
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Entry made;
    TextureView& view = made.view;
    view.texture = texture;
    view.size = size;
    view.opaque = opaque;
    // The view borrows the map that the entry owns. Moving the shared pointer below does not move
    // the map, so this address holds for as long as the entry keeps it.
    view.opacity = map.get();
    view.tint = tint;
    view.id = newTextureId();
    made.opacity = std::move(map);
    return made;
}

} // namespace engine
