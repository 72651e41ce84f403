// Every SVG the game ships must load through SDL_image's SVG loader, at the size it declares,
// and must keep to what that loader draws: it silently drops filters, masks, text, styles and
// <use>, and a gradient referenced before its definition paints nothing.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SvgSize.h"
#include "tests/assets/AssetFiles.h"

namespace {

using assets_test::filesWithExtension;
using assets_test::readText;
using assets_test::shortName;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// Pixels with any coverage, after converting to 32-bit RGBA.
long coveredPixels(SDL_Surface* loaded) {
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return -1;
    long covered = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) ++covered;
        }
    }
    return covered;
}

/// The width and height attributes of the root element, or -1 when missing.
std::pair<double, double> declaredSize(const std::string& text) {
    static const std::regex root(R"re(<svg[^>]*\swidth="([0-9.]+)"[^>]*\sheight="([0-9.]+)")re");
    std::smatch m;
    if (!std::regex_search(text, m, root)) return {-1.0, -1.0};
    return {std::atof(m[1].str().c_str()), std::atof(m[2].str().c_str())};
}

TEST(SvgAssets, EveryFileLoadsAtItsDeclaredSizeAndDrawsSomething) {
    const auto files = filesWithExtension(".svg");
    ASSERT_FALSE(files.empty()) << "no SVG found under " << assets_test::assetDir();
    for (const auto& file : files) {
        SCOPED_TRACE(shortName(file));
        Surface image(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(image) << IMG_GetError();
        const auto [w, h] = declaredSize(readText(file));
        ASSERT_GT(w, 0.0) << "the root element needs width and height";
        EXPECT_EQ(image->w, static_cast<int>(w));
        EXPECT_EQ(image->h, static_cast<int>(h));
        // The engine reads the size from the text instead of rasterising for it.
        EXPECT_EQ(engine::svgDocumentSize(readText(file)), std::optional(glm::ivec2(image->w, image->h)));
        EXPECT_GT(coveredPixels(image.get()), 0) << "draws nothing";
    }
}

TEST(SvgAssets, UseOnlyWhatTheLoaderDraws) {
    static const char* const unsupported[] = {"<filter", "<mask", "<clipPath", "<text", "<style", "<use",
                                              "<pattern", "<image", "<symbol", "<marker", "<foreignObject"};
    static const std::regex definition(R"re(\sid="([^"]+)")re");
    static const std::regex reference(R"re(url\(#([^)]+)\))re");
    for (const auto& file : filesWithExtension(".svg")) {
        SCOPED_TRACE(shortName(file));
        const std::string text = readText(file);
        for (const char* tag : unsupported) {
            EXPECT_EQ(text.find(tag), std::string::npos) << tag << " is not drawn by the game's loader";
        }
        std::map<std::string, std::ptrdiff_t> definedAt;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it) {
            definedAt.emplace((*it)[1].str(), it->position());
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
            const std::string id = (*it)[1].str();
            const auto def = definedAt.find(id);
            if (def == definedAt.end()) {
                ADD_FAILURE() << "url(#" << id << ") names nothing";
            } else {
                EXPECT_LT(def->second, it->position()) << "#" << id << " is used before it is defined";
            }
        }
    }
}

/// The largest difference, per colour channel (premultiplied, 0..255), between the average colours
/// of the `cell`-pixel squares of an SVG drawn at the PNG's size and of its PNG export. Two
/// rasterisers never agree on every edge pixel, but edge noise averages out within a square,
/// while anything redrawn after the export stands out. Negative when either does not load.
double exportDifference(const std::filesystem::path& svg, const std::filesystem::path& png, int cell) {
    Surface fromPng(IMG_Load(png.string().c_str()));
    if (!fromPng) return -1.0;
    SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb");
    Surface fromSvg(file ? IMG_LoadSizedSVG_RW(file, fromPng->w, fromPng->h) : nullptr);
    if (file) SDL_RWclose(file);
    if (!fromSvg || fromSvg->w != fromPng->w || fromSvg->h != fromPng->h) return -1.0;
    Surface a(SDL_ConvertSurfaceFormat(fromSvg.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Surface b(SDL_ConvertSurfaceFormat(fromPng.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!a || !b) return -1.0;
    double worst = 0.0;
    for (int ty = 0; ty < a->h / cell; ++ty) {
        for (int tx = 0; tx < a->w / cell; ++tx) {
            double sum[4] = {0, 0, 0, 0};
            for (int y = ty * cell; y < ty * cell + cell; ++y) {
                const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
                const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
                for (int x = tx * cell; x < tx * cell + cell; ++x) {
                    // Premultiplied, so the colour hidden in a transparent pixel does not count.
                    const int alphaA = ra[x * 4 + 3];
                    const int alphaB = rb[x * 4 + 3];
                    for (int c = 0; c < 3; ++c) sum[c] += (ra[x * 4 + c] * alphaA - rb[x * 4 + c] * alphaB) / 255.0;
                    sum[3] += alphaA - alphaB;
                }
            }
            for (double channel : sum) worst = std::max(worst, std::abs(channel) / (cell * cell));
        }
    }
    return worst;
}

TEST(SvgAssets, TilesetPngExportMatchesItsSvg) {
    const auto dir = assets_test::assetDir() / "tilesets";
    Surface fromPng(IMG_Load((dir / "stone.png").string().c_str()));
    ASSERT_TRUE(fromPng) << IMG_GetError();
    // The editor's tileset file counts on 8 columns of 32-pixel tiles.
    EXPECT_EQ(fromPng->w, 8 * 32);
    EXPECT_EQ(fromPng->h % 32, 0);
    const double difference = exportDifference(dir / "stone.svg", dir / "stone.png", 32);
    ASSERT_GE(difference, 0.0) << "stone.svg and stone.png must load at one size";
    EXPECT_LT(difference, 2.0) << "stone.png looks out of date: run tools/render-art.sh";
}

TEST(SvgAssets, MenuBackdropJpegExportMatchesItsSvg) {
    // Drawn from its JPEG: a full-screen SVG takes too long to rasterise at start-up, and a PNG of
    // it is three times the bytes (the browser downloads it).
    const auto dir = assets_test::assetDir() / "ui" / "menu";
    const double difference = exportDifference(dir / "background.svg", dir / "background.jpg", 60);
    ASSERT_GE(difference, 0.0) << "background.svg and background.jpg must load at one size";
    // Its soft glows are drawn a little differently by the two rasterisers: about 3.5 at most.
    EXPECT_LT(difference, 6.0) << "background.jpg looks out of date: run tools/render-art.sh";
}

} // namespace
