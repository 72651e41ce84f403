/*
 * Checks how the clock turns real frame lengths into game time, real time and a number of fixed
 * steps. Most tests drive a bare Time object through run(), which begins a frame and then takes
 * its steps, and compare totals over many frames. The last test runs a whole engine instead, with
 * a component that records the delta seen from inside its hooks.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

/// Runs `frames` frames of `delta` seconds; returns the fixed steps each one took.
std::vector<int> run(Time& time, int frames, float delta) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
        // Beginning the frame adds its time; taking the steps then uses up as many whole steps as
        // have gathered. A remainder carries over to the next frame.
        time.beginFrame(delta);
        steps.push_back(time.takeFixedSteps());
    }
    return steps;
}

// Adds up to count elements starting at from; the default count takes everything to the end.
// Comparing i - from avoids the overflow that from + count would have with that default.
int sum(const std::vector<int>& v, std::size_t from = 0, std::size_t count = std::string::npos) {
    int total = 0;
    for (std::size_t i = from; i < v.size() && i - from < count; ++i) total += v[i];
    return total;
}

// Six frames of 1/60 s last 0.1 s, which is five steps of 0.02 s. Checking each group of six
// catches a step that slips into a neighbouring group, which the total alone would hide.
TEST(Time, SixtyFramesASecondMakeFiveFixedStepsInEverySix) {
    Time time;
    const std::vector<int> steps = run(time, 6000, Time::kHeadlessDelta);
    EXPECT_EQ(sum(steps), 5000) << "100 s of frames hold 5000 steps of 0.02 s";
    for (std::size_t first = 0; first + 6 <= steps.size(); first += 6) {
        ASSERT_EQ(sum(steps, first, 6), 5) << "frames " << first << ".." << first + 5;
    }
    EXPECT_NEAR(time.time(), 100.0f, 1e-2f);
    EXPECT_EQ(time.frameCount(), 6000);
}

// Runs 648000 frames, or 10800 s. Floats of that size lie about 0.001 apart, so adding 1/60 s at a
// time to a float would drift far beyond the tolerance.
TEST(Time, ClocksStayAccurateOverHoursOfPlay) {
    Time time;
    run(time, 3 * 60 * 60 * 60, Time::kHeadlessDelta);
    EXPECT_NEAR(time.time(), 3 * 60 * 60.0f, 0.05f);
    EXPECT_NEAR(time.realtimeSinceStartup(), 3 * 60 * 60.0f, 0.05f);
}

// Ten frames hold 8 steps and leave a third of a step over. The pause must keep that remainder:
// the six frames after it bring the total to 16 frames, or 13 steps, so 5 are new.
TEST(Time, TimeScaleZeroStopsGameTimeButNotRealTime) {
    Time time;
    run(time, 10, Time::kHeadlessDelta);
    const float gameTime = time.time();
    const float realTime = time.realtimeSinceStartup();
    time.setTimeScale(0.0f);
    const std::vector<int> steps = run(time, 120, Time::kHeadlessDelta);
    EXPECT_EQ(sum(steps), 0);
    EXPECT_EQ(time.deltaTime(), 0.0f);
    EXPECT_EQ(time.time(), gameTime);
    EXPECT_NEAR(time.unscaledDeltaTime(), Time::kHeadlessDelta, 1e-7f);
    EXPECT_NEAR(time.realtimeSinceStartup(), realTime + 2.0f, 1e-3f);

    time.setTimeScale(1.0f);
    EXPECT_EQ(sum(run(time, 6, Time::kHeadlessDelta)), 5) << "steps resume where they left off";
}

// 600 frames are 10 s of real time and 5 s of game time at half speed, which gives 250 steps.
TEST(Time, TimeScaleScalesDeltaAndStepCountButNotStepLength) {
    Time time;
    time.setTimeScale(0.5f);
    const std::vector<int> steps = run(time, 600, Time::kHeadlessDelta);
    EXPECT_EQ(sum(steps), 250);
    EXPECT_NEAR(time.deltaTime(), Time::kHeadlessDelta / 2, 1e-7f);
    EXPECT_EQ(time.fixedDeltaTime(), 0.02f);
    time.setInFixedStep(true);
    EXPECT_EQ(time.deltaTime(), 0.02f) << "inside a fixed step delta reads the step length";
}

TEST(Time, BadScalesAndDeltasCountAsZero) {
    for (float scale : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time time;
        time.setTimeScale(scale);
        EXPECT_EQ(time.timeScale(), 0.0f) << scale;
    }
    for (float delta : {-0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time time;
        time.beginFrame(delta);
        EXPECT_EQ(time.deltaTime(), 0.0f) << delta;
        EXPECT_EQ(time.takeFixedSteps(), 0) << delta;
        // A NaN or infinity added to a running clock would stay in it for good.
        EXPECT_TRUE(std::isfinite(time.realtimeSinceStartup())) << delta;
    }
}

// A third of a second holds 16 whole steps of 0.02 s, with two thirds of a step left over. The cap
// applies to game time and both deltas, while the real-time clock still counts the full 2 s.
TEST(Time, ALongFrameIsCappedAtAThirdOfASecond) {
    Time time;
    time.beginFrame(2.0f); // the game was stopped in a debugger
    EXPECT_NEAR(time.deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(time.unscaledDeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(time.takeFixedSteps(), 16);
    EXPECT_NEAR(time.time(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(time.realtimeSinceStartup(), 2.0f, 1e-6f);
}

TEST(Time, SmoothedDeltaFollowsAChangeGradually) {
    Time time;
    run(time, 30, 1.0f / 60.0f);
    EXPECT_NEAR(time.smoothDeltaTime(), 1.0f / 60.0f, 1e-6f);
    float previous = time.smoothDeltaTime();
    time.beginFrame(1.0f / 30.0f);
    EXPECT_GT(time.smoothDeltaTime(), previous);
    EXPECT_LT(time.smoothDeltaTime(), 1.0f / 30.0f) << "one slow frame does not jump the smoothed delta";
    for (int i = 0; i < 60; ++i) {
        previous = time.smoothDeltaTime();
        time.beginFrame(1.0f / 30.0f);
        // The value may level off but must not fall back on its way to the new frame length.
        EXPECT_GE(time.smoothDeltaTime(), previous);
    }
    EXPECT_NEAR(time.smoothDeltaTime(), 1.0f / 30.0f, 1e-4f);
}

/// Reads the engine's clock from inside the hooks.
class ClockReader : public Component {
public:
    std::vector<float> fixedDeltas;
    std::vector<float> updateDeltas;
    void fixedUpdate() override { fixedDeltas.push_back(engine().time().deltaTime()); }
    void update() override { updateDeltas.push_back(engine().time().deltaTime()); }
};

using TimeInEngineTest = testing_support::EngineTest;

TEST_F(TimeInEngineTest, HooksSeeTheStepLengthInFixedUpdateAndTheFrameDeltaInUpdate) {
    auto& reader = scene().createObject("clock").addComponent<ClockReader>();
    for (int i = 0; i < 6; ++i) engine.frame();
    EXPECT_EQ(reader.fixedDeltas, std::vector<float>(5, 0.02f));
    ASSERT_EQ(reader.updateDeltas.size(), 6u);
    for (float d : reader.updateDeltas) EXPECT_NEAR(d, 1.0f / 60.0f, 1e-7f);

    engine.time().setTimeScale(0.0f);
    // Updates go on during the pause and read a delta of 0; only the fixed steps stop.
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_EQ(reader.fixedDeltas.size(), 5u) << "no fixed steps while the time scale is 0";
    EXPECT_EQ(reader.updateDeltas.back(), 0.0f);
}

} // namespace
} // namespace engine
