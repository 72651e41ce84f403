#pragma once

// Engine-internal: where sprite images come from. Game code names images by asset path only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Surface;

namespace engine {

class Log;

/// The bytes behind every image name: images handed over at run time (downloads) first, then
/// files under the asset folder. Bytes are read once and kept. A missing or unreadable image is
/// logged once and reads as absent from then on.
class ImageSources {
public:
    using Resolver = std::function<std::filesystem::path(const std::string&)>;
    ImageSources(Log& log, Resolver resolve);

    /// Registers image bytes (PNG, SVG, JPEG, ...) under `key`, replacing an earlier image of that key.
    void add(const std::string& key, std::vector<unsigned char> bytes);
    /// nullptr when the image is missing.
    const std::vector<unsigned char>* bytes(const std::string& key);
    /// Treats an image whose bytes turned out not to decode as missing from now on.
    void markBroken(const std::string& key);
    /// Bumped whenever `add` replaces an image, so renderers drop textures made from the old bytes.
    unsigned generation(const std::string& key) const;

    static bool isSvg(const std::vector<unsigned char>& bytes);
    /// Decodes to a 32-bit surface; an SVG is rasterised at `width` x `height` pixels when both are
    /// positive, else at its own size. nullptr (with `error` set) when the bytes are no image.
    static SDL_Surface* decode(const std::vector<unsigned char>& bytes, int width, int height, std::string& error);

    /// Checks bytes that came from outside the game (a download) before they are used: a PNG or
    /// JPEG whose header gives at most `maxSide` pixels each way (read before decoding, so a small
    /// file cannot ask for a huge picture) and that then decodes, or an SVG that rasterises. False,
    /// with why in `error`, for anything else.
    static bool checkOutsideImage(const std::vector<unsigned char>& bytes, int maxSide, std::string& error);
    /// The pixel size a PNG or JPEG header gives; empty for other bytes or a header cut short.
    static std::optional<glm::ivec2> headerSize(const std::vector<unsigned char>& bytes);

    /// The image's own size in pixels (an SVG's document size); empty when it cannot be read.
    std::optional<glm::ivec2> naturalSize(const std::string& key);

private:
    Log* log_;
    Resolver resolve_;
    std::unordered_map<std::string, std::vector<unsigned char>> bytes_;
    std::unordered_map<std::string, unsigned> generations_;
    std::unordered_map<std::string, glm::ivec2> sizes_;
    std::unordered_set<std::string> missing_;
};

} // namespace engine
