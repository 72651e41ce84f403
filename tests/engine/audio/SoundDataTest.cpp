// The pure parts of audio: pitch resampling and the sound groups file.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Resample.h"
#include "engine/audio/SoundGroups.h"

namespace engine {
namespace {

// In the expected rows the output length is floor((frames - 1) / pitch) + 1, so resampling stops
// at the last input frame: five samples at pitch 2.0 give 4 / 2 + 1 = 3, and three at 0.5 give 2 /
// 0.5 + 1 = 5, not 6. An empty clip stays empty.
TEST(ResampleTest, PitchChangesLengthAndInterpolatesPerChannel) {
    struct Case {
        std::vector<std::int16_t> in;
        // Samples are interleaved, so six samples in two channels are three frames, and at pitch
        // 0.5 they become five frames, or ten samples.
        int channels;
        double pitch;
        std::vector<std::int16_t> out;
    };
    // The row with both extremes guards the arithmetic: the two samples differ by 65535, which 16
    // bits can't hold, and their midpoint -0.5 has to become -1, where plain truncation would give
    // 0.
    const Case cases[] = {
        {{0, 100, 200, 300}, 1, 1.0, {0, 100, 200, 300}},
        {{0, 100, 200, 300, 400}, 1, 2.0, {0, 200, 400}},
        {{0, 100, 200}, 1, 0.5, {0, 50, 100, 150, 200}},
        // Stereo: left rises, right falls; frames never mix across channels.
        {{0, 1000, 100, 900, 200, 800}, 2, 0.5, {0, 1000, 50, 950, 100, 900, 150, 850, 200, 800}},
        {{-32768, 32767}, 1, 0.5, {-32768, -1, 32767}},
        {{7}, 1, 3.0, {7}},
        {{}, 1, 2.0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resampleForPitch(c.in, c.channels, c.pitch), c.out)
            << c.in.size() << " samples, " << c.channels << " channels, pitch " << c.pitch;
    }
}

TEST(SoundGroupsTest, ParsesGroupsWithDefaults) {
    std::string error;
    const auto groups = parseSoundGroups(nlohmann::json::parse(R"({"groups": {
        "jump": {"clips": ["sounds/jump1.ogg", "sounds/jump2.ogg"], "volume": 0.5, "pitch": 1.5},
        "door": {"clips": ["sounds/door.wav"]}
    }})"), error);
    // Stops the test on a failed parse, since the lines below dereference the result and index two
    // entries.
    ASSERT_TRUE(groups) << error;
    ASSERT_EQ(groups->size(), 2u);
    // Looks groups up by name, so the test doesn't depend on the order in which the parser returns
    // them.
    const SoundGroup& door = (*groups)[0].name == "door" ? (*groups)[0] : (*groups)[1];
    const SoundGroup& jump = (*groups)[0].name == "jump" ? (*groups)[0] : (*groups)[1];
    EXPECT_EQ(jump.clips, (std::vector<std::string>{"sounds/jump1.ogg", "sounds/jump2.ogg"}));
    EXPECT_FLOAT_EQ(jump.volume, 0.5f);
    EXPECT_FLOAT_EQ(jump.pitch, 1.5f);
    EXPECT_EQ(door.clips, std::vector<std::string>{"sounds/door.wav"});
    // The door entry gives neither volume nor pitch, so both must come out as 1.
    EXPECT_FLOAT_EQ(door.volume, 1.0f);
    EXPECT_FLOAT_EQ(door.pitch, 1.0f);
}

TEST(SoundGroupsTest, BrokenFilesNameTheFaultyField) {
    struct Case {
        const char* doc;
        const char* where;
    };
    // An empty clip list is refused at the same path as a missing one, and a bad list entry is
    // named with its zero-based index.
    const Case cases[] = {
        {R"([])", "groups"},
        {R"({"groups": []})", "groups"},
        {R"({"groups": {"a": 1}})", "groups.a"},
        {R"({"groups": {"a": {}}})", "groups.a.clips"},
        {R"({"groups": {"a": {"clips": []}}})", "groups.a.clips"},
        {R"({"groups": {"a": {"clips": ["x.ogg", 3]}}})", "groups.a.clips[1]"},
        {R"({"groups": {"a": {"clips": ["x.ogg"], "volume": 1.5}}})", "groups.a.volume"},
        {R"({"groups": {"a": {"clips": ["x.ogg"], "pitch": 0}}})", "groups.a.pitch"},
        {R"({"groups": {"a": {"clips": ["x.ogg"], "pitch": "high"}}})", "groups.a.pitch"},
        {R"({"groups": {"a": {"clips": ["x.ogg"], "delay": 1}}})", "groups.a.delay: unknown field"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier row can't satisfy this one.
        std::string error;
        EXPECT_FALSE(parseSoundGroups(nlohmann::json::parse(c.doc), error)) << c.doc;
        // A search limited to position 0 is a prefix test: the message must begin with the path,
        // and whatever follows is free.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.doc << " -> " << error;
    }
}

} // namespace
} // namespace engine
