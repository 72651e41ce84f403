// Every sound the game ships must decode at the output rate and be audible; the music must
// stream, and loop without a jump in loudness where its end meets its start.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/ClipDecoder.h"
#include "engine/audio/VorbisStream.h"
#include "tests/assets/AssetFiles.h"

namespace {

using assets_test::filesWithExtension;
using assets_test::shortName;

/// The clip as stereo samples at the output rate (a mono one on both sides); empty (with the
/// reason traced) if it does not decode.
std::vector<std::int16_t> decode(const std::filesystem::path& file) {
    std::string error;
    auto clip = engine::decodeClip(file, error);
    EXPECT_TRUE(clip) << error;
    if (!clip) return {};
    std::vector<std::int16_t> samples(clip->frames() * engine::kOutputChannels);
    engine::ClipStream stereo(std::move(*clip));
    EXPECT_EQ(stereo.read(samples), samples.size());
    return samples;
}

/// Everything the stream gives until its end, read in the mixer's buffer size.
std::vector<std::int16_t> stream(engine::MusicStream& s) {
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> buffer(2048);
    while (const std::size_t n = s.read(buffer)) all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    return all;
}

double rms(const std::vector<std::int16_t>& s, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(SoundAssets, EveryClipDecodesWholeAndStreamsTheSameAtTheOutputRate) {
    const auto files = filesWithExtension(".ogg");
    ASSERT_FALSE(files.empty()) << "no sound found under " << assets_test::assetDir();
    for (const auto& file : files) {
        SCOPED_TRACE(shortName(file));
        const auto samples = decode(file);
        ASSERT_GT(samples.size(), static_cast<size_t>(engine::kOutputRate / 100 * 2)) << "under 10 ms long";
        int peak = 0;
        for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 32767 / 10) << "too quiet to hear";

        // The stream refuses other rates, so this also says the file is at the output rate.
        std::string error;
        const auto streamed = engine::VorbisStream::open(file, error);
        ASSERT_TRUE(streamed) << error;
        EXPECT_EQ(stream(*streamed), samples) << "streamed and decoded whole differ";
    }
}

TEST(SoundAssets, MusicLoopsWithoutAGapOrAJump) {
    const auto file = assets_test::assetDir() / "sounds" / "music.ogg";
    const auto samples = decode(file);
    const size_t window = engine::kOutputRate / 20 * 2; // 50 ms of stereo samples
    ASSERT_GT(samples.size(), window * 4);
    const double head = rms(samples, 0, window);
    const double tail = rms(samples, samples.size() - window, window);
    ASSERT_GT(tail, 0.0);
    // A loop whose start does not carry on from its end is heard as a cut or a swell.
    EXPECT_GT(head / tail, 0.6);
    EXPECT_LT(head / tail, 1.0 / 0.6);

    // Read on past its end as the mixer does: its start follows its last sample at once.
    std::string error;
    const auto track = engine::VorbisStream::open(file, error);
    ASSERT_TRUE(track) << error;
    std::vector<std::int16_t> looped(samples.size() + window);
    ASSERT_EQ(engine::readLooping(*track, looped), looped.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), looped.begin()));
    EXPECT_TRUE(std::equal(looped.begin() + static_cast<std::ptrdiff_t>(samples.size()), looped.end(), samples.begin()));
}

} // namespace
