/*
 * Decodes a layer's tile data into one 32-bit id per cell. The data is either a JSON array of
 * numbers or a base64 string; the string is decoded to bytes, inflated if compressed, and then
 * joined four bytes at a time into ids. Each route compares the length with `cells` before it
 * builds the result, so a returned vector has exactly that many entries.
 */
#include "engine/scenes/LayerData.h"

#include <array>
#include <limits>

#include <zlib.h>

namespace engine {

std::optional<std::string> decodeBase64(std::string_view text) {
    // Built at compile time, with an entry for each byte value; -1 marks characters outside the
    // alphabet. Indexing goes through unsigned char because a plain char may be negative.
    static constexpr auto kTable = [] {
        std::array<signed char, 256> t{};
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        return t;
    }();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        if (ch == '=') {
            padding = true;
            continue;
        }
        const int value = kTable[static_cast<unsigned char>(ch)];
        // After the first '=' only more '=' or white space may follow.
        if (value < 0 || padding) return std::nullopt;
        // Only the low `bits` bits still matter; older ones are shifted out at the top. For "TW"
        // the values 19 and 22 make 1238, and 1238 >> 4 = 77 is the byte 'M', with 4 bits kept for
        // the next.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFFu));
        }
    }
    // Fewer than eight bits left over are dropped: "TQ==" gives one byte and leaves four bits.
    return out;
}

std::optional<std::string> inflateExactly(std::string_view compressed, std::size_t expected, std::string& error) {
    // zlib counts in uInt, so a larger size would be cut short by the casts below.
    if (compressed.size() > std::numeric_limits<uInt>::max() || expected > std::numeric_limits<uInt>::max()) {
        error = "compressed layer too large";
        return std::nullopt;
    }
    z_stream stream{};
    // 15 + 32: accept both zlib and gzip headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "cannot start zlib";
        return std::nullopt;
    }
    std::string out(expected + 1, '\0'); // one spare byte shows data longer than expected
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // All input and the whole output buffer are given at once, so a complete stream ends in this
    // single call.
    const int rc = inflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // With 400 bytes expected the buffer holds 401. Running out of room with 401 produced means
    // too much data; Z_BUF_ERROR with less output means the input stopped early, which counts as
    // corrupt.
    if (rc != Z_STREAM_END) {
        error = rc == Z_BUF_ERROR && produced > expected ? "compressed layer holds more tiles than the layer"
                                                         : "corrupt compressed layer data";
        return std::nullopt;
    }
    // Catches streams that end properly but are short, or exactly one byte long.
    if (produced != expected) {
        error = "compressed layer holds " + std::to_string(produced / 4) + " tiles, expected " +
                std::to_string(expected / 4);
        return std::nullopt;
    }
    out.resize(expected);
    return out;
}

std::optional<std::vector<std::uint32_t>> decodeLayerData(const nlohmann::json& data, const std::string& encoding,
                                                          const std::string& compression, std::size_t cells,
                                                          std::string& error) {
    std::vector<std::uint32_t> out;
    if (data.is_array()) {
        if (encoding != "" && encoding != "csv") {
            error = "tile data is an array but the encoding is '" + encoding + "'";
            return std::nullopt;
        }
        if (data.size() != cells) {
            error = "tile data holds " + std::to_string(data.size()) + " tiles, expected " + std::to_string(cells);
            return std::nullopt;
        }
        out.reserve(cells);
        for (const auto& v : data) {
            // Negative numbers and floats are not unsigned and fail here. The limit is tested at
            // 64 bits because narrowing first would turn 4294967296 into 0.
            if (!v.is_number_unsigned() || v.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
                error = "tile data holds a value that is not a 32-bit unsigned tile id";
                return std::nullopt;
            }
            out.push_back(static_cast<std::uint32_t>(v.get<std::uint64_t>()));
        }
        return out;
    }
    if (!data.is_string() || encoding != "base64") {
        error = "tile data must be an array or a base64 string";
        return std::nullopt;
    }
    auto bytes = decodeBase64(data.get_ref<const std::string&>());
    if (!bytes) {
        error = "tile data is not valid base64";
        return std::nullopt;
    }
    const std::size_t expected = cells * 4;
    if (compression == "zlib" || compression == "gzip") {
        auto inflated = inflateExactly(*bytes, expected, error);
        if (!inflated) return std::nullopt;
        bytes = std::move(inflated);
    } else if (!compression.empty()) {
        // Only uncompressed bytes need the length check below, as inflateExactly has already made
        // it.
        error = "tile data compression '" + compression + "' is not supported (use zlib, gzip or none)";
        return std::nullopt;
    } else if (bytes->size() != expected) {
        error = "tile data holds " + std::to_string(bytes->size() / 4) + " tiles, expected " + std::to_string(cells);
        return std::nullopt;
    }
    out.resize(cells);
    // Read as unsigned char so that bytes from 0x80 up are not sign-extended into the higher bits:
    // 01 02 00 80 gives 0x80000201.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes->data());
    for (std::size_t i = 0; i < cells; ++i, p += 4) {
        // Little-endian, whatever the machine.
        out[i] = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                 static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
    return out;
}

} // namespace engine

