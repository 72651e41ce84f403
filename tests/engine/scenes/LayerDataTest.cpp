/*
 * Checks the decoding of tile-layer data into 32-bit cells, from JSON arrays and from base64
 * strings, plain or compressed. One list of cells is packed into bytes, deflated where the case
 * asks for it and turned into base64, so the inputs are built from the very values the decoder
 * must give back. The list's length is also the cell count handed to the decoder. Refused input is
 * recognised by an empty result together with a fragment of the error text.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "engine/scenes/LayerData.h"

namespace engine {
namespace {

// Shifts pick the bytes, so the host's byte order has no effect: 258 is 0x102 and becomes 02 01 00
// 00.
std::string littleEndian(const std::vector<std::uint32_t>& cells) {
    std::string out;
    for (std::uint32_t c : cells) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((c >> (8 * i)) & 0xFF));
    }
    return out;
}

std::string deflate(const std::string& raw, bool gzip) {
    z_stream s{};
    // The window bits also choose the wrapper: 15 gives a zlib stream, and adding 16 gives a gzip
    // one.
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // Sized for the worst case, so that a single call with Z_FINISH can write the whole stream;
    // the unused tail is cut off afterwards.
    std::string out(deflateBound(&s, static_cast<uLong>(raw.size())) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    s.avail_in = static_cast<uInt>(raw.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    // The helper's own name hides zlib's function here; the call still reaches zlib because its
    // z_stream argument brings in the global namespace.
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::string base64(const std::string& bytes) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned char keep bytes from 0x80 up from being sign-extended over their
        // neighbours.
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 3; k >= 0; --k) out.push_back(a[(v >> (6 * k)) & 63]);
    }
    // One byte left over gives two characters and "==", two bytes give three characters and "=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(a[(v >> 18) & 63]);
        out.push_back(a[(v >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? a[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Flip bits set, an empty cell and the largest id: every byte of every entry matters.
const std::vector<std::uint32_t> kCells = {1, 0, 0x80000002u, 0x0FFFFFFFu, 0xE0000003u, 258};

TEST(LayerDataTest, EveryEncodingGivesTheSameCells) {
    const std::string raw = littleEndian(kCells);
    struct Case {
        const char* what;
        nlohmann::json data;
        std::string encoding, compression;
    } cases[] = {
        {"csv array", kCells, "", ""},
        {"csv array, named", kCells, "csv", ""},
        {"base64", base64(raw), "base64", ""},
        {"base64 zlib", base64(deflate(raw, false)), "base64", "zlib"},
        {"base64 gzip", base64(deflate(raw, true)), "base64", "gzip"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto cells = decodeLayerData(c.data, c.encoding, c.compression, kCells.size(), error);
        ASSERT_TRUE(cells) << c.what << ": " << error;
        EXPECT_EQ(*cells, kCells) << c.what;
    }
}

// Six cells are expected. The short data is 12 bytes, so 3 cells; the doubled data is 48 bytes, so
// 12 cells, which must be refused rather than cut to fit.
TEST(LayerDataTest, RefusesDataThatDoesNotFitTheLayer) {
    const std::string raw = littleEndian(kCells);
    const std::string shortRaw = littleEndian({1, 2, 3});
    struct Case {
        const char* what;
        nlohmann::json data;
        std::string encoding, compression;
        const char* message;
    } cases[] = {
        {"array too short", nlohmann::json::array({1, 2}), "", "", "holds 2 tiles, expected 6"},
        {"negative id", nlohmann::json::array({1, -2, 0, 0, 0, 0}), "", "", "32-bit unsigned"},
        {"id past 32 bits", nlohmann::json::array({1, 4294967296ull, 0, 0, 0, 0}), "", "", "32-bit unsigned"},
        {"float id", nlohmann::json::array({1, 2.5, 0, 0, 0, 0}), "", "", "32-bit unsigned"},
        {"not base64", "@@@@", "base64", "", "not valid base64"},
        {"base64 too short", base64(shortRaw), "base64", "", "holds 3 tiles, expected 6"},
        {"zlib too short", base64(deflate(shortRaw, false)), "base64", "zlib", "holds 3 tiles, expected 6"},
        {"zlib too long", base64(deflate(raw + raw, false)), "base64", "zlib", "more tiles than the layer"},
        {"corrupt zlib", base64("\x78\x9c garbage garbage"), "base64", "zlib", "corrupt"},
        {"uncompressed as gzip", base64(raw), "base64", "gzip", "corrupt"},
        {"zstd", base64(raw), "base64", "zstd", "'zstd' is not supported"},
        {"string without encoding", base64(raw), "", "", "array or a base64 string"},
        {"object", nlohmann::json::object(), "", "", "array or a base64 string"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeLayerData(c.data, c.encoding, c.compression, kCells.size(), error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LayerDataTest, Base64IgnoresLineBreaksAndRefusesStrayCharacters) {
    EXPECT_EQ(decodeBase64("aGVs\nbG8=").value_or("?"), "hello");
    // Missing padding at the end is accepted; "?" makes a failed decode show up as a plain
    // mismatch.
    EXPECT_EQ(decodeBase64("aGVsbG8").value_or("?"), "hello");
    EXPECT_FALSE(decodeBase64("aGVs*G8="));
    EXPECT_FALSE(decodeBase64("aG=VsbG8")); // data after padding
}

} // namespace
} // namespace engine
