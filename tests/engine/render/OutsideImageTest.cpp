/*
 * Checks the gate that images from outside must pass before they are used: checkOutsideImage,
 * which answers yes or no and fills in a reason, and headerSize, which reads a size without
 * decoding. One table feeds good, oversized, damaged and foreign bytes through the gate and
 * compares both the answer and the reason. The second test reads sizes straight from the headers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ImageSources.h"
#include "tests/support/IconFiles.h"

namespace engine {
namespace {

using game::testing::iconBytes;

TEST(OutsideImages, OnlyPngJpegAndSvgOfBoundedSizeThatDecodeAreTaken) {
    std::vector<unsigned char> png = iconBytes("png", 48, 32);
    std::vector<unsigned char> huge = png;
    huge[16] = 0x00; // width 0x00018030 = 98352 in the header, the pixels still of 48 x 32
    huge[17] = 0x01;
    huge[18] = 0x80;
    // 40 bytes keep the 8-byte signature and the whole 25-byte IHDR chunk, so the size still reads
    // as 48 x 32 and only decoding can refuse it.
    std::vector<unsigned char> cut(png.begin(), png.begin() + 40);
    const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    const std::string html = "<html><body>not here</body></html>";
    const std::string brokenSvg = "<svg></svg>"; // no size: nothing to draw
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* refusal; ///< nullptr: taken
    } cases[] = {
        {"png", png, nullptr},
        {"jpeg", iconBytes("jpg", 48, 32), nullptr},
        {"svg", game::testing::svgIcon(), nullptr},
        {"a png that claims to be huge", huge, "98352 x 32 pixels, more than 1024 each way"},
        {"a png cut short", cut, "does not decode"},
        {"gif", {gif.begin(), gif.end()}, "not a PNG, JPEG or SVG image"},
        {"an error page", {html.begin(), html.end()}, "not a PNG, JPEG or SVG image"},
        {"an svg that does not parse", {brokenSvg.begin(), brokenSvg.end()}, "does not decode"},
        {"nothing", {}, "not a PNG, JPEG or SVG image"},
    };
    for (const auto& c : cases) {
        std::string error;
        const bool taken = ImageSources::checkOutsideImage(c.bytes, 1024, error);
        EXPECT_EQ(taken, c.refusal == nullptr) << c.what << ": " << error;
        if (c.refusal) {
            // Matched as a part of the message, so its wording may grow around the reason.
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(OutsideImages, HeadersGiveTheirSizeBeforeAnyDecoding) {
    EXPECT_EQ(ImageSources::headerSize(iconBytes("png", 48, 32)), glm::ivec2(48, 32));
    EXPECT_EQ(ImageSources::headerSize(iconBytes("jpg", 40, 24)), glm::ivec2(40, 24));
    // A JPEG's first marker without the frame header that holds its size: no value rather than 0 x
    // 0.
    EXPECT_EQ(ImageSources::headerSize({0xFF, 0xD8, 0xFF}), std::nullopt);
}

} // namespace
} // namespace engine
