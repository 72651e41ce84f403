// The mixer's arithmetic and its voices, without a device: sums, clamping, volume, clips that
// end or loop, and the music stream's loop.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/MixBuffer.h"
#include "engine/audio/MixVolume.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicStream.h"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

/// Sums stereo voices (samples at a volume) as the mixer does and clamps the sum.
Samples mixed(const std::vector<std::pair<Samples, int>>& voices, std::size_t length) {
    // Wider than a sample, so that loud voices can add up past the 16-bit range; clamping waits
    // until the last voice is in.
    std::vector<std::int32_t> sum(length, 0);
    for (const auto& [samples, volume] : voices) addScaled(sum, samples, 2, volume);
    Samples out(length);
    clampToOutput(sum, out);
    return out;
}

TEST(MixBufferTest, VoicesAddAtTheirVolumeAndClampInsteadOfWrapping) {
    constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
    constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
    struct Case {
        const char* what;
        std::vector<std::pair<Samples, int>> voices;
        Samples out;
    };
    // Volumes are out of 128, so 64 halves, and 301 gives 150 with the fraction dropped. In the
    // loud cases 30000 + 30000 = 60000 must come out as 32767, where wrapping would give -5536.
    const Case cases[] = {
        {"full volume passes samples unchanged", {{{1000, -1000, kMax, kMin}, kMaxMixVolume}}, {1000, -1000, kMax, kMin}},
        {"half volume halves", {{{1000, -1000, 301}, 64}}, {500, -500, 150}},
        {"silent adds nothing", {{{1000, -1000, kMax}, 0}}, {0, 0, 0}},
        {"two voices sum", {{{1000, 2000, -300}, 128}, {{500, -2500, -300}, 128}}, {1500, -500, -600}},
        {"loud voices saturate at the top", {{{30000, kMax}, 128}, {{30000, 1}, 128}}, {kMax, kMax}},
        {"and at the bottom", {{{-30000, kMin}, 128}, {{-30000, -1}, 128}}, {kMin, kMin}},
        {"a shorter voice adds to the start only", {{{100, 100, 100, 100}, 128}, {{7, 8}, 128}}, {107, 108, 100, 100}},
    };
    for (const Case& c : cases) {
        std::size_t length = 0;
        // The buffer fits the longest voice, which leaves a shorter one to end early.
        for (const auto& v : c.voices) length = std::max(length, v.first.size());
        EXPECT_EQ(mixed(c.voices, length), c.out) << c.what;
    }

    std::vector<std::int32_t> sum = {1, 2, 3, 4, 5, 6};
    // Each mono sample fills a left and right pair: 100 at half volume adds 50 to 1 and 2, and
    // -30000 adds -15000 to 3 and 4. The last pair has no sample and keeps its values.
    addScaled(sum, Samples{100, -30000}, 1, 64);
    EXPECT_EQ(sum, (std::vector<std::int32_t>{51, 52, -14997, -14996, 5, 6})) << "mono goes to both sides";
}

TEST(MixBufferTest, APlayheadEndsWithItsClipOrWrapsWhenItLoops) {
    const Samples stereo = {1, 2, 3, 4, 5, 6}; // three frames
    const Samples mono = {1, 2, 3};
    struct Case {
        const char* what;
        // A reference, so the clips above must outlive the table.
        const Samples& clip;
        int channels;
        bool loop;
        // Counted in frames, as is frameAfter, while length counts samples of the stereo buffer,
        // two to a frame.
        std::size_t frame;
        std::size_t length;
        std::vector<std::int32_t> sum;
        bool playing;
        std::size_t frameAfter;
    };
    // In the longest loop, 14 samples are 7 frames over a clip of 3: two full rounds and one frame
    // more, so the playhead stops at 1. A clip without a loop reports its end in the same call
    // that reaches it, not in the next.
    const Case cases[] = {
        {"inside the clip", stereo, 2, false, 0, 4, {1, 2, 3, 4}, true, 2},
        {"ending exactly with the buffer frees the channel", stereo, 2, false, 1, 4, {3, 4, 5, 6}, false, 3},
        {"past the end the rest stays as it was", stereo, 2, false, 2, 6, {5, 6, 0, 0, 0, 0}, false, 3},
        {"a loop carries on from the first frame with no gap", stereo, 2, true, 2, 6, {5, 6, 1, 2, 3, 4}, true, 2},
        {"a loop longer than its clip repeats it", stereo, 2, true, 0, 14, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2},
         true, 1},
        {"a mono clip on both sides", mono, 1, false, 1, 6, {2, 2, 3, 3, 0, 0}, false, 3},
        {"a mono loop", mono, 1, true, 2, 6, {3, 3, 1, 1, 2, 2}, true, 2},
    };
    for (const Case& c : cases) {
        Playhead head{c.clip, c.channels, c.frame, c.loop};
        std::vector<std::int32_t> sum(c.length, 0);
        EXPECT_EQ(mixPlayhead(head, sum, kMaxMixVolume), c.playing) << c.what;
        EXPECT_EQ(sum, c.sum) << c.what;
        EXPECT_EQ(head.frame, c.frameAfter) << c.what;
    }
    // There is no frame to wrap to, so a loop that waited for the buffer to fill would never
    // finish.
    Playhead empty{{}, 2, 0, true};
    std::vector<std::int32_t> sum(4, 0);
    EXPECT_FALSE(mixPlayhead(empty, sum, kMaxMixVolume)) << "an empty loop ends rather than spin";
}

/// A track of `length` samples counting up from 1; rewinding fails once `rewinds` is used up.
class CountingStream : public MusicStream {
public:
    CountingStream(std::size_t length, int rewinds) : length_(length), rewinds_(rewinds) {}
    std::size_t read(std::span<std::int16_t> out) override {
        // At the end of the track this is 0, and a count below the size asked for is how the
        // reader learns of the end.
        const std::size_t n = std::min(out.size(), length_ - at_);
        // The position is raised before it is stored, so it doubles as the sample's value: a track
        // of 3 reads 1, 2, 3.
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::int16_t>(++at_);
        return n;
    }
    bool rewind() override {
        // On failure the position stays at the end, so later reads give nothing more.
        if (rewinds_-- <= 0) return false;
        at_ = 0;
        return true;
    }

private:
    std::size_t length_;
    std::size_t at_ = 0;
    int rewinds_;
};

TEST(MusicStreamTest, ReadingLoopsWithoutAGapAndStopsWhenTheTrackCannotGoOn) {
    struct Case {
        const char* what;
        std::size_t length;
        int rewinds;
        Samples out;
        std::size_t read;
    };
    // Seven samples from a track of three take two rewinds: 3 + 3 + 1. For the empty track
    // rewinding succeeds but yields no samples, so success alone must not keep the loop going.
    const Case cases[] = {
        {"within the track", 5, 9, {1, 2, 3}, 3},
        {"over its end, straight into its start", 3, 9, {1, 2, 3, 1, 2, 3, 1}, 7},
        {"a rewind that fails leaves silence", 3, 0, {1, 2, 3, 0, 0}, 3},
        {"an empty track gives silence, not a hang", 0, 9, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        CountingStream stream(c.length, c.rewinds);
        // Filled with 99 so that a zero in the result was surely written, not left over.
        Samples out(c.out.size(), 99);
        EXPECT_EQ(readLooping(stream, out), c.read) << c.what;
        EXPECT_EQ(out, c.out) << c.what;
    }
}

/// A mixer that is not opened: its state is mixed by calling mix() straight.
class UnopenedMixerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mixer_.allocateChannels(4), 4); }
    // The 99s show whether mix() overwrites the whole buffer. The size is in samples, so 8 means
    // four stereo frames.
    Samples mix(std::size_t samples) {
        Samples out(samples, 99);
        mixer_.mix(out);
        return out;
    }
    Mixer mixer_;
};

TEST_F(UnopenedMixerTest, MixesVoicesAndMusicIntoTheOutput) {
    const Clip blip{{1000, -1000, 2000, -2000}};
    const Clip hum{{100}, 1}; // mono
    ClipStream music(Clip{{10, 20, 30, 40, 50, 60}});
    mixer_.play(0, blip, false, kMaxMixVolume, false);
    mixer_.play(3, hum, true, 64, false);
    mixer_.playMusic(music, false);
    mixer_.setMusicVolume(kMaxMixVolume);
    // The hum gives 100 x 64 / 128 = 50 on both sides. The first sample is 1000 + 50 + 10 = 1060,
    // the second -1000 + 50 + 20 = -930. The blip is over after four samples, and the music wraps
    // after six, so the last pair is 10 + 50 and 20 + 50.
    EXPECT_EQ(mix(8), (Samples{1060, -930, 2080, -1910, 100, 110, 60, 70}));
    EXPECT_FALSE(mixer_.playing(0)) << "the blip has ended";
    EXPECT_TRUE(mixer_.playing(3));
    // Only the hum: music is not counted among the voices.
    EXPECT_EQ(mixer_.voicesPlaying(), 1);

    mixer_.setVolume(3, 0);
    mixer_.setMusicVolume(0);
    EXPECT_EQ(mix(4), (Samples{0, 0, 0, 0}));
    // Channel -1 addresses all channels at once.
    mixer_.halt(-1);
    mixer_.haltMusic();
    EXPECT_FALSE(mixer_.musicPlaying());
    EXPECT_EQ(mixer_.voicesPlaying(), 0);
}

TEST_F(UnopenedMixerTest, APausedVoiceOrTrackHoldsItsPlaceAndIsSilent) {
    const Clip clip{{1, 2, 3, 4, 5, 6}};
    ClipStream music(Clip{{10, 20, 30, 40}});
    mixer_.play(1, clip, false, kMaxMixVolume, true);
    mixer_.playMusic(music, true);
    EXPECT_EQ(mix(2), (Samples{0, 0}));
    EXPECT_TRUE(mixer_.paused(1));
    EXPECT_EQ(mixer_.voicesPaused(), 1);

    mixer_.setPaused(-1, false);
    mixer_.setMusicPaused(false);
    // Sums of the first samples, 1 + 10 and so on: the silent mix before used up nothing.
    EXPECT_EQ(mix(4), (Samples{11, 22, 33, 44})) << "both from where they were";
    mixer_.setPaused(1, true);
    // The music alone, back at its start after four samples, while the voice waits at 5.
    EXPECT_EQ(mix(2), (Samples{10, 20}));
    EXPECT_TRUE(mixer_.playing(1)) << "paused still counts as playing";
}

TEST_F(UnopenedMixerTest, MusicThatCannotGoOnStops) {
    CountingStream broken(3, 1); // playing it takes its one rewind; the loop's fails
    mixer_.playMusic(broken, false);
    // Everything past the track's end is zeroed in the same mix in which the rewind fails.
    EXPECT_EQ(mix(6), (Samples{1, 2, 3, 0, 0, 0}));
    EXPECT_FALSE(mixer_.musicPlaying()) << "stopped rather than stutter";
}

TEST_F(UnopenedMixerTest, ChannelsOnlyGrowAndUpToTheirLimit) {
    // Asking for fewer keeps the four from SetUp; the result is the number in place, not the
    // number asked for.
    EXPECT_EQ(mixer_.allocateChannels(2), 4);
    EXPECT_EQ(mixer_.allocateChannels(8), 8);
    EXPECT_EQ(mixer_.allocateChannels(100000), Mixer::kMaxChannels);
    const Clip clip{{5, 5}};
    // Channels count from 0, so the limit itself is the first index out of range.
    mixer_.play(Mixer::kMaxChannels, clip, true, kMaxMixVolume, false); // no such channel: ignored
    EXPECT_EQ(mixer_.voicesPlaying(), 0);
}

} // namespace
} // namespace engine
