/*
 * Tests a disk cache for rasterised images, alone and underneath TextureCache. store() writes one
 * file per key, a 32-byte header followed by the pixels, and load() gives them back as a new
 * surface or writes them into memory the caller provides, along with whether they are opaque.
 * Entries that don't fit their key or are damaged count as missing. Several tests end one cache's
 * life in an inner block and open a second on the same folder, as a later run would, to see what
 * was kept, trimmed or read back.
 */
#include "engine/render/RasterCache.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/ImageSources.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A w x h surface whose pixel (x, y) is 0xAARRGGBB with every byte set from x and y.
Surface pattern(int w, int h, Uint8 alpha = 0xFF) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y) {
        // Rows are found by pitch, as a surface may have padding after each row's pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Pixel (3, 2) is 0xFF150A01: 3 * 7 = 0x15, 2 * 5 = 0x0A, 3 ^ 2 = 1. Each product must
        // stay below 256 or it spills into the next channel, which holds for x up to 36 and y up
        // to 51.
        for (int x = 0; x < w; ++x) row[x] = (Uint32{alpha} << 24) | static_cast<Uint32>(x * 7 << 16 | y * 5 << 8 | (x ^ y));
    }
    return s;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        // Only the w * 4 bytes of pixels are compared; the padding behind them may differ between
        // equal images.
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

class RasterCacheTest : public ::testing::Test {
protected:
    Log log;
    testing_support::TempFolder folder;
    // Only a path at this point, not created here: KeepsNothingWithoutAFolder relies on it not
    // existing.
    fs::path dir = folder / "cache";
};

TEST_F(RasterCacheTest, KeepsPixelsUnderTheirKey) {
    RasterCache cache(dir, log);
    const RasterCache::Key key{0x1234, 30, 20, 'e'};
    const Surface art = pattern(30, 20, 0x80);
    cache.store(key, *art, false);
    // Set to the opposite of what was stored, so the false checked below must come from load().
    bool opaque = true;
    const Surface back(cache.load(key, opaque));
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(*art, *back));
    EXPECT_FALSE(opaque);

    // The same hash and size with another last letter is an entry of its own and must not replace
    // the first.
    cache.store(RasterCache::Key{0x1234, 30, 20, 'b'}, *pattern(30, 20), true);
    const Surface other(cache.load(RasterCache::Key{0x1234, 30, 20, 'b'}, opaque));
    ASSERT_TRUE(other);
    EXPECT_TRUE(opaque);
    // Each of these differs from a stored key in one field: the hash, the width, the letter.
    for (const RasterCache::Key& miss : {RasterCache::Key{0x1235, 30, 20, 'e'}, RasterCache::Key{0x1234, 31, 20, 'e'},
                                         RasterCache::Key{0x1234, 30, 20, 'x'}}) {
        EXPECT_EQ(cache.load(miss, opaque), nullptr);
    }
    EXPECT_NE(RasterCache::hashBytes({'a', 'b'}), RasterCache::hashBytes({'b', 'a'}));
}

TEST_F(RasterCacheTest, ReadsPixelsIntoTheMemoryItIsGiven) {
    // A texture's memory may have rows farther apart than the pixels need; never closer.
    RasterCache cache(dir, log);
    const RasterCache::Key key{0x77, 30, 20, 'e'};
    const Surface art = pattern(30, 20);
    cache.store(key, *art, true);
    struct Case {
        const char* what;
        int pitchSlack; // bytes past a row's pixels
        bool read;
    };
    // A row needs 30 * 4 = 120 bytes, so the pitches are 120, 132 and 116; at 116 each row would
    // overwrite the end of the one before.
    for (const Case& c : {Case{"rows packed", 0, true}, Case{"rows apart", 12, true}, Case{"rows too close", -4, false}}) {
        const int pitch = 30 * 4 + c.pitchSlack;
        // The 64 bytes after the last row keep the 0xAB fill, which shows whether load() wrote too
        // far.
        std::vector<Uint8> memory(static_cast<std::size_t>(pitch) * 20 + 64, 0xAB);
        bool opaque = false;
        // load() asks for the memory only once it can tell the size, so the caller can make room
        // to fit.
        const bool read = cache.load(key, opaque, [&](int w, int h) -> RasterCache::Pixels {
            EXPECT_EQ(w, 30);
            EXPECT_EQ(h, 20);
            return {memory.data(), pitch};
        });
        ASSERT_EQ(read, c.read) << c.what;
        if (!read) continue;
        EXPECT_TRUE(opaque);
        // This surface only wraps `memory` and copies nothing; it is declared later and so
        // released first.
        const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), 30, 20, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
        EXPECT_TRUE(samePixels(*art, *view)) << c.what;
        EXPECT_EQ(memory[static_cast<std::size_t>(pitch) * 20], 0xAB) << c.what << ": written past the last row";
    }
    bool opaque = false;
    EXPECT_FALSE(cache.load(key, opaque, [](int, int) { return RasterCache::Pixels{}; })) << "no memory, no pixels";
}

TEST_F(RasterCacheTest, DamagedEntriesAreIgnoredAndWrittenAgain) {
    const RasterCache::Key key{77, 8, 8, 'e'};
    struct Damage {
        const char* name;
        void (*apply)(const fs::path&);
    };
    // An intact file is 32 + 8 * 8 * 4 = 288 bytes. The first three cases break its length (284,
    // 289 and 32), the last two keep the length and change bytes in the header.
    const Damage damages[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 4); }},
        {"a byte too long", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << 'x'; }},
        {"header only", [](const fs::path& f) { fs::resize_file(f, 32); }},
        {"not ours", [](const fs::path& f) { std::ofstream(f, std::ios::in | std::ios::out | std::ios::binary) << "PNG!"; }},
        {"another image's", [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(24);
             io.put('\x01');
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        RasterCache cache(dir, log);
        cache.store(key, *pattern(8, 8), true);
        d.apply(cache.fileOf(key));
        bool opaque = false;
        EXPECT_EQ(cache.load(key, opaque), nullptr);
        // A damaged file must not block its key: storing again replaces it, and the next load
        // works.
        cache.store(key, *pattern(8, 8), true);
        EXPECT_NE(Surface(cache.load(key, opaque)), nullptr);
    }
}

TEST_F(RasterCacheTest, KeepsNothingWithoutAFolder) {
    RasterCache cache({}, log);
    EXPECT_FALSE(cache.enabled());
    const RasterCache::Key key{1, 4, 4, 'e'};
    cache.store(key, *pattern(4, 4), true);
    bool opaque = false;
    EXPECT_EQ(cache.load(key, opaque), nullptr);
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(RasterCacheTest, ARunThatAddedEntriesRemovesTheLeastRecentlyUsedPastItsLimit) {
    // An entry is 32 + 1024 = 1056 bytes, so the limit of four is 4224. Six entries exceed it, and
    // trimming goes down to three quarters, 3168 bytes, which leaves the newest three.
    const std::uintmax_t entry = 32 + 16 * 16 * 4;
    const auto now = fs::file_time_type::clock::now();
    {
        RasterCache cache(dir, log, 4 * entry);
        for (int i = 0; i < 6; ++i) {
            const RasterCache::Key key{static_cast<std::uint64_t>(i), 16, 16, 'e'};
            cache.store(key, *pattern(16, 16), true);
            // Set by hand, as files written within moments of each other would have no dependable
            // order of age.
            fs::last_write_time(cache.fileOf(key), now - std::chrono::hours(10 - i)); // 0 is the oldest
        }
    }
    RasterCache cache(dir, log, 4 * entry);
    bool opaque = false;
    for (int i = 0; i < 6; ++i) {
        const Surface s(cache.load(RasterCache::Key{static_cast<std::uint64_t>(i), 16, 16, 'e'}, opaque));
        EXPECT_EQ(s != nullptr, i >= 3) << "entry " << i; // down to three quarters of the limit
    }
}

TEST_F(RasterCacheTest, AnEntryLoadedLongAfterItWasWrittenCountsAsRecentlyUsed) {
    const std::uintmax_t entry = 32 + 16 * 16 * 4;
    const auto now = fs::file_time_type::clock::now();
    auto key = [](int i) { return RasterCache::Key{static_cast<std::uint64_t>(i), 16, 16, 'e'}; };
    {
        // Four entries fill the limit exactly without passing it, so this run removes nothing.
        RasterCache cache(dir, log, 4 * entry);
        for (int i = 0; i < 4; ++i) {
            cache.store(key(i), *pattern(16, 16), true);
            fs::last_write_time(cache.fileOf(key(i)), now - std::chrono::hours(50 - i)); // 0 is the oldest
        }
    }
    {
        RasterCache cache(dir, log, 4 * entry);
        bool opaque = false;
        // Entry 0 is the oldest by its write time; loading it has to renew that, or it would be
        // the first to go.
        ASSERT_NE(Surface(cache.load(key(0), opaque)), nullptr);
        cache.store(key(4), *pattern(16, 16), true); // one past the limit: this run trims
    }
    RasterCache cache(dir, log, 4 * entry);
    // Five entries shrink to three: 0 was just loaded, 4 just written, and 3 is the youngest of
    // the rest. The files are checked without load(), which would itself count as use.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fs::exists(cache.fileOf(key(i))), i == 0 || i >= 3) << "entry " << i;
}

TEST_F(RasterCacheTest, TexturesComeFromTheDiskOnceRasterised) {
    auto e = testing_support::makeEngine();
    ImageSources sources{e->log(), [](const std::string& key) { return fs::path(key); }};
    sources.add("red", testing_support::solidSvg("#ff0000", 16, 16));
    const std::string glass = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                              "<rect width='16' height='16' fill='#00ff00' fill-opacity='0.5'/></svg>";
    sources.add("glass", {glass.begin(), glass.end()});
    SDL_Renderer* renderer = e->graphics().sdlRenderer();
    fs::path file;
    {
        RasterCache disk(dir, e->log());
        TextureCache textures(renderer, sources, e->log(), true, &disk);
        ASSERT_TRUE(textures.get("red", {16, 16}));
        ASSERT_TRUE(textures.get("glass", {16, 16}));
        // Builds the same key as TextureCache does: the hash of the source bytes, the size in
        // pixels and 'e'. If that changes there, the file isn't found and the check below fails.
        file = disk.fileOf({RasterCache::hashBytes(*sources.bytes("red")), 16, 16, 'e'});
    }
    ASSERT_TRUE(fs::exists(file));
    // Paint the kept pixels blue: a later run must show them, not rasterise the red art again.
    {
        std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
        // Skips the header. The 256 pixels of 4 bytes replace the old ones exactly, so the length
        // still fits and the entry still loads.
        io.seekp(32);
        for (int i = 0; i < 16 * 16; ++i) io.write("\xff\x00\x00\xff", 4); // ARGB8888 blue, little-endian
    }
    RasterCache disk(dir, e->log());
    // A new TextureCache holds no textures yet, so its first get() has to turn to the disk.
    TextureCache textures(renderer, sources, e->log(), true, &disk);
    const TextureView view = textures.get("red", {16, 16});
    ASSERT_TRUE(view);
    EXPECT_TRUE(view.opaque);
    const SDL_Rect where{0, 0, 16, 16};
    SDL_RenderCopy(renderer, view.texture, nullptr, &where);
    const testing_support::Rgba p = testing_support::pixelAt(*e, {8, 8});
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.b, 255);
    EXPECT_FALSE(textures.get("glass", {16, 16}).opaque) << "kept art stays as transparent as it was";

    // A tint asked for first is baked into the kept pixels as they are read.
    TextureCache tinted(renderer, sources, e->log(), true, &disk);
    const TextureView half = tinted.get("red", {16, 16}, Rgba8{255, 255, 128, 255});
    ASSERT_TRUE(half);
    EXPECT_EQ(half.tint, (Rgba8{255, 255, 128, 255}));
    SDL_RenderCopy(renderer, half.texture, nullptr, &where);
    // The blue of 255 painted into the file, tinted by 128, gives 128. Rasterising the red art
    // again would give 0.
    EXPECT_NEAR(testing_support::pixelAt(*e, {8, 8}).b, 128, 1);
}

} // namespace
} // namespace engine
