/*
 * Loads each font file once, checks it and keeps the result, good or bad, in a process-wide map
 * keyed by path. A failed load is kept with its error, so later calls return it without reading
 * the file again.
 */
#include "engine/render/TrueTypeFont.h"

#include <cstdint>
#include <map>
#include <memory>

#include "engine/scenes/FileProvider.h"

namespace engine {

namespace {
constexpr std::size_t kMaxFontBytes = 32u << 20;

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

/// stb_truetype trusts the table directory it is given: every table it may read must lie inside
/// the file, or a cut-off file would be read past its end.
bool tablesFit(const std::vector<unsigned char>& ttf) {
    // The header takes 12 bytes and each table record 16, so 10 tables need at least 172 bytes
    // before a record is read.
    if (ttf.size() < 12) return false;
    const std::uint32_t tables = bigEndian(&ttf[4], 2);
    if (12 + 16 * static_cast<std::size_t>(tables) > ttf.size()) return false;
    for (std::uint32_t t = 0; t < tables; ++t) {
        const unsigned char* record = &ttf[12 + 16 * t];
        // Summed in 64 bits, since a 32-bit offset plus length could wrap round and pass the
        // check.
        const std::uint64_t end = std::uint64_t{bigEndian(record + 8, 4)} + bigEndian(record + 12, 4);
        if (end > ttf.size()) return false;
    }
    return true;
}

} // namespace

const TrueTypeFont& trueTypeFont(const std::filesystem::path& file) {
    static std::map<std::string, std::unique_ptr<TrueTypeFont>> fonts;
    std::unique_ptr<TrueTypeFont>& slot = fonts[file.string()];
    if (slot) return *slot;
    slot = std::make_unique<TrueTypeFont>();
    TrueTypeFont& font = *slot;
    const auto bytes = readRegularFile(file, kMaxFontBytes, file.string(), font.error);
    if (!bytes) return font;
    // Filled before stbtt_InitFont, which keeps a pointer into this buffer; the bytes must not
    // move or change while the font is in use.
    font.bytes.assign(bytes->begin(), bytes->end());
    if (!tablesFit(font.bytes) || stbtt_InitFont(&font.info, font.bytes.data(), 0) == 0) {
        font.error = file.string() + " is not a usable TrueType font";
        font.bytes.clear();
    }
    return font;
}

} // namespace engine
