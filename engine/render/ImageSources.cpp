/*
 * Serves image bytes by key, held in memory, and turns them into surfaces and sizes. bytes()
 * answers from the bytes held, then from the set of keys known to be missing, and reads the file
 * that the resolver names when neither knows the key. add() and markBroken() move a key between
 * those two states, and add() also raises the key's generation and forgets its size. naturalSize()
 * builds on bytes() and decode(), while the static functions work on a byte vector alone and touch
 * no shared state.
 */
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
// The limit for files read through the resolver, 64 x 1,048,576 = 67,108,864 bytes. Bytes handed
// to add() are not measured against it.
constexpr std::size_t kMaxImageBytes = 64u << 20;
} // namespace

ImageSources::ImageSources(Log& log, Resolver resolve) : log_(&log), resolve_(std::move(resolve)) {}

// Clearing the missing mark lets a key that failed earlier work again, and dropping the size makes
// naturalSize() measure the new picture. The generation rises on the first add too, so a key first
// read from a file at generation 0 goes to 1 when bytes are added over it.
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

// The pointer leads into bytes_: it survives other keys being inserted, but markBroken() on this
// key leaves it dangling and add() on this key changes what it shows. Fetch it again after either.
const std::vector<unsigned char>* ImageSources::bytes(const std::string& key) {
    if (auto it = bytes_.find(key); it != bytes_.end()) return &it->second;
    if (missing_.contains(key)) return nullptr;
    const std::filesystem::path file = resolve_(key);
    std::string error;
    const auto read = readRegularFile(file, kMaxImageBytes, file.string(), error);
    // An empty file counts as missing. The message then gives its path, since a read that
    // succeeded left no error text to show.
    if (!read || read->empty()) {
        log_->error("image '" + key + "' not found or empty (" + (read ? file.string() : error) + ")");
        missing_.insert(key);
        return nullptr;
    }
    return &(bytes_[key] = std::vector<unsigned char>(read->begin(), read->end()));
}

// The missing mark is what keeps the next bytes() call from reading the same bad file again;
// erasing the bytes alone would not.
void ImageSources::markBroken(const std::string& key) {
    missing_.insert(key);
    bytes_.erase(key);
}

bool ImageSources::isSvg(const std::vector<unsigned char>& bytes) {
    // SVG is text: look for the root element near the start, past any XML prolog or comments.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 4096);
    static constexpr char kTag[] = "<svg";
    // The end of the tag is taken one short to leave out the string's terminating zero, which
    // would not follow the tag in a document. Empty input finds nothing and gives false.
    return std::search(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), std::begin(kTag),
                       std::end(kTag) - 1) != bytes.begin() + static_cast<std::ptrdiff_t>(n);
}

// The stream reads straight from the vector without a copy, so the bytes must stay unchanged
// during the call. The caller owns the returned surface and frees it with SDL_FreeSurface. Width
// and height have no effect on other formats than SVG.
SDL_Surface* ImageSources::decode(const std::vector<unsigned char>& bytes, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* raw = nullptr;
    if (isSvg(bytes)) {
        raw = (width > 0 && height > 0) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
        // The SVG loaders leave the stream open, while the 1 passed to IMG_Load_RW below has it
        // closed there, so each branch closes it exactly once.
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

std::optional<glm::ivec2> ImageSources::headerSize(const std::vector<unsigned char>& b) {
    auto be16 = [&](std::size_t at) { return (b[at] << 8) | b[at + 1]; };
    auto be32 = [&](std::size_t at) {
        return static_cast<long>((static_cast<unsigned long>(b[at]) << 24) | (static_cast<unsigned long>(b[at + 1]) << 16) |
                                 (static_cast<unsigned long>(b[at + 2]) << 8) | b[at + 3]);
    };
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (b.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), b.begin())) {
        // Width and height follow the 16 bytes just matched, hence the 24 byte minimum. A value
        // with its top bit set turns negative where long has 32 bits and exceeds the upper bound
        // where it has 64, so both cases are refused.
        const long w = be32(16);
        const long h = be32(20);
        if (w <= 0 || h <= 0 || w > (1L << 30) || h > (1L << 30)) return std::nullopt;
        return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    // JPEG: walk the marker segments to the frame header (SOF0 to SOF15 but DHT, JPG and DAC).
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const unsigned char marker = b[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(be16(at + 2));
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the marker on come 2 bytes of marker, 2 of length, 1 of precision, 2 of height
            // and 2 of width, 9 in all. Height is stored first, so the two reads are swapped to
            // give x, y.
            if (at + 9 > b.size()) return std::nullopt;
            return glm::ivec2(be16(at + 7), be16(at + 5));
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20. Refusing lengths under 2 keeps malformed segments from being
        // stepped through.
        at += 2 + length;
    }
    return std::nullopt;
}

bool ImageSources::checkOutsideImage(const std::vector<unsigned char>& bytes, int maxSide, std::string& error) {
    // An SVG is rasterised at the size it is drawn at, so a small trial raster tells enough.
    constexpr int kTrialSide = 32;
    const bool svg = isSvg(bytes);
    if (!svg) {
        const auto size = headerSize(bytes);
        if (!size) {
            error = "not a PNG, JPEG or SVG image";
            return false;
        }
        // A JPEG frame header can carry a zero side, which headerSize() passes on, so zero is
        // refused here.
        if (size->x <= 0 || size->y <= 0 || size->x > maxSide || size->y > maxSide) {
            error = std::to_string(size->x) + " x " + std::to_string(size->y) + " pixels, more than " +
                    std::to_string(maxSide) + " each way";
            return false;
        }
    }
    SDL_Surface* surface = svg ? decode(bytes, kTrialSide, kTrialSide, error) : decode(bytes, 0, 0, error);
    if (!surface) {
        error = "does not decode: " + error;
        return false;
    }
    SDL_FreeSurface(surface);
    return true;
}

std::optional<glm::ivec2> ImageSources::naturalSize(const std::string& key) {
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    const auto* data = bytes(key);
    if (!data) return std::nullopt;
    if (isSvg(*data)) {
        // Read from the document itself: rasterising only to learn the size costs as much as the art.
        const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
        // An SVG that states no usable size falls through to decode() at its own size. One that
        // does is not rasterised here, so having a size does not prove that it decodes.
        if (const auto size = svgDocumentSize(text)) return sizes_[key] = *size;
    }
    std::string error;
    SDL_Surface* surface = decode(*data, 0, 0, error);
    if (!surface) {
        log_->error("image '" + key + "' cannot be read: " + error);
        // This frees the vector that data points to, so data must not be used afterwards.
        markBroken(key);
        return std::nullopt;
    }
    const glm::ivec2 size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    sizes_[key] = size;
    return size;
}

} // namespace engine
