// Every sound the game ships must decode through SDL_mixer and be audible; the music must
// loop without a jump in loudness where its end meets its start.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include "tests/assets/AssetFiles.h"

namespace {

using assets_test::filesWithExtension;
using assets_test::shortName;

constexpr int kRate = 44100;

class SoundAssets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The clip as 16-bit stereo samples at the mixer's rate; empty if it does not decode.
    static std::vector<int16_t> decode(const std::filesystem::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr) return {};
        std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return samples;
    }

    static double rms(const std::vector<int16_t>& s, size_t from, size_t count) {
        double sum = 0.0;
        for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
        return std::sqrt(sum / static_cast<double>(count));
    }
};

TEST_F(SoundAssets, EveryClipDecodesAndIsAudible) {
    const auto files = filesWithExtension(".ogg");
    ASSERT_FALSE(files.empty()) << "no sound found under " << assets_test::assetDir();
    for (const auto& file : files) {
        SCOPED_TRACE(shortName(file));
        const auto samples = decode(file);
        ASSERT_FALSE(samples.empty()) << Mix_GetError();
        int peak = 0;
        for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 32767 / 10) << "too quiet to hear";
    }
}

TEST_F(SoundAssets, MusicLoopJoinsWithoutAJump) {
    const auto file = assets_test::assetDir() / "sounds" / "music.ogg";
    const auto samples = decode(file);
    ASSERT_FALSE(samples.empty()) << Mix_GetError();
    const size_t window = kRate / 20 * 2;  // 50 ms of stereo samples
    ASSERT_GT(samples.size(), window * 4);
    const double head = rms(samples, 0, window);
    const double tail = rms(samples, samples.size() - window, window);
    ASSERT_GT(tail, 0.0);
    // A loop whose start does not carry on from its end is heard as a cut or a swell.
    EXPECT_GT(head / tail, 0.6);
    EXPECT_LT(head / tail, 1.0 / 0.6);
}

} // namespace
