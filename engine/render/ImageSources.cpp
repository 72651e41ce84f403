#include "engine/render/ImageSources.h"

#include <algorithm>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/SvgSize.h"
#include "engine/scenes/FileProvider.h"

namespace engine {

namespace {
constexpr std::size_t kMaxImageBytes = 64u << 20;
} // namespace

ImageSources::ImageSources(Log& log, Resolver resolve) : log_(&log), resolve_(std::move(resolve)) {}

void ImageSources::add(const std::string& key, std::vector<unsigned char> bytes) {
    bytes_[key] = std::move(bytes);
    missing_.erase(key);
    sizes_.erase(key);
    ++generations_[key];
}

unsigned ImageSources::generation(const std::string& key) const {
    auto it = generations_.find(key);
    return it == generations_.end() ? 0u : it->second;
}

const std::vector<unsigned char>* ImageSources::bytes(const std::string& key) {
    if (auto it = bytes_.find(key); it != bytes_.end()) return &it->second;
    if (missing_.contains(key)) return nullptr;
    const std::filesystem::path file = resolve_(key);
    std::string error;
    const auto read = readRegularFile(file, kMaxImageBytes, file.string(), error);
    if (!read || read->empty()) {
        log_->error("image '" + key + "' not found or empty (" + (read ? file.string() : error) + ")");
        missing_.insert(key);
        return nullptr;
    }
    return &(bytes_[key] = std::vector<unsigned char>(read->begin(), read->end()));
}

void ImageSources::markBroken(const std::string& key) {
    missing_.insert(key);
    bytes_.erase(key);
}

bool ImageSources::isSvg(const std::vector<unsigned char>& bytes) {
    // SVG is text: look for the root element near the start, past any XML prolog or comments.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 4096);
    static constexpr char kTag[] = "<svg";
    return std::search(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), std::begin(kTag),
                       std::end(kTag) - 1) != bytes.begin() + static_cast<std::ptrdiff_t>(n);
}

SDL_Surface* ImageSources::decode(const std::vector<unsigned char>& bytes, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* raw = nullptr;
    if (isSvg(bytes)) {
        raw = (width > 0 && height > 0) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
    } else {
        raw = IMG_Load_RW(rw, 1);
    }
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!converted) error = SDL_GetError();
    return converted;
}

std::optional<glm::ivec2> ImageSources::naturalSize(const std::string& key) {
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    const auto* data = bytes(key);
    if (!data) return std::nullopt;
    if (isSvg(*data)) {
        // Read from the document itself: rasterising only to learn the size costs as much as the art.
        const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
        if (const auto size = svgDocumentSize(text)) return sizes_[key] = *size;
    }
    std::string error;
    SDL_Surface* surface = decode(*data, 0, 0, error);
    if (!surface) {
        log_->error("image '" + key + "' cannot be read: " + error);
        markBroken(key);
        return std::nullopt;
    }
    const glm::ivec2 size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    sizes_[key] = size;
    return size;
}

} // namespace engine
