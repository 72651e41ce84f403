// Rope lifts on their playground: what stands on the plates, as the physics decides it.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "level/InputManager.h"
#include "mechanisms/HangingRopes.h"
#include "mechanisms/controllerRope.h"
#include "mechanisms/controllerRope2.h"
#include "tests/support/Playground.h"
#include "tests/support/Steps.h"

namespace game {
namespace {

using testing::kFrame;
using testing::kFeet;

// The playground's floor is at 3; a character standing on something has its origin 0.6 above it.
constexpr float kFloor = 3.0f;
constexpr float kLiftLow = 3.25f, kLiftHigh = 6.25f;
constexpr float kSlabTop = 0.047f; // a hanging platform's slab, above its origin
constexpr float kCeiling = 11.5f; // where the ropes hang from

class RopeLiftPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/lifts");
        frames(30);
    }
    float y(const std::string& name) { return position(name).y; }
    /// Puts a character standing on the floor at x.
    void stand(const std::string& who, float x) { place(who, {x, kFloor + kFeet + 0.01f}); }
    controllerRope2& timer() { return component<controllerRope2>("plateC"); }
    float buttonY(const std::string& plate) { return component<controllerRope>(plate).nutbam->transform().position().y; }
};

TEST_F(RopeLiftPlay, EitherSharedPlateWorksBothLiftsAndOneCharacterLeavingKeepsItPressed) {
    const float raised = buttonY("plateA");
    stand("fire", 10.55f); // both on the first plate
    stand("ice", 11.45f);
    frames(20);
    EXPECT_TRUE(controllerRope::down1);
    EXPECT_TRUE(controllerRope::down2);
    EXPECT_LT(buttonY("plateA"), raised - 0.1f) << "its button sinks";
    EXPECT_LT(buttonY("plateB"), raised - 0.1f) << "and so does the other plate's";

    stand("fire", 4.0f); // the fire character steps off; the ice character stays
    frames(20);
    EXPECT_FALSE(controllerRope::down1);
    EXPECT_TRUE(controllerRope::down);
    controllerRope::down2 = false; // as another plate of the class would on the ice character leaving it
    frames(2);
    EXPECT_TRUE(controllerRope::down2) << "the overlap sets it again every step";
    frames(150); // three seconds pressed in all: both lifts at their pressed points
    EXPECT_NEAR(y("liftA"), kLiftHigh, 1e-4f);
    EXPECT_NEAR(y("liftB"), kLiftLow, 1e-4f);

    stand("ice", 13.9f); // from the first plate straight onto the second: still pressed
    frames(20);
    EXPECT_TRUE(controllerRope::down);
    EXPECT_NEAR(y("liftA"), kLiftHigh, 1e-4f);

    stand("ice", 6.0f); // off every plate: back they go, at one unit a second
    frames(60);
    EXPECT_FALSE(controllerRope::down);
    EXPECT_NEAR(y("liftA"), kLiftHigh - 1.0f + 2 * kFrame, 0.05f);
    EXPECT_NEAR(buttonY("plateA"), raised, 1e-5f) << "the button has risen";
}

TEST_F(RopeLiftPlay, ABoxPressesATimerPlateButNotASharedOne) {
    place("box", {11.0f, kFloor + 0.45f});
    frames(60);
    EXPECT_FALSE(controllerRope::down);
    EXPECT_EQ(y("liftA"), kLiftLow);

    place("box", {31.0f, kFloor + 0.45f});
    frames(60);
    EXPECT_TRUE(timer().down3);
    EXPECT_TRUE(timer().down);
    EXPECT_GT(y("liftC"), kLiftLow + 0.9f);
}

TEST_F(RopeLiftPlay, TheIceCharacterPushesTheBoxOntoTheTimerPlate) {
    stand("ice", 35.1f);
    key("Left", true);
    ASSERT_TRUE(framesUntil(300, [&] { return timer().down3; })) << "the box never reached the plate";
    key("Left", false);
    frames(200);
    EXPECT_TRUE(timer().down);
    EXPECT_GT(y("liftC"), kLiftLow + 2.0f);
}

TEST_F(RopeLiftPlay, TheTimerHoldsTheLiftForThreeSecondsOnTheBarThenLetsItDown) {
    controllerRope2& plate = timer();
    const engine::Slider& bar = component<engine::Slider>("bar");
    stand("ice", 31.0f);
    frames(120); // two seconds up
    const float top = y("liftC");
    EXPECT_NEAR(top, kLiftLow + 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(bar.maxValue(), 3.0f);
    EXPECT_FLOAT_EQ(bar.value(), 3.0f) << "a full bar while pressed";

    stand("ice", 27.5f);
    ASSERT_TRUE(framesUntil(30, [&] { return !plate.down; }));
    const long freed = engine.time().frameCount();
    frames(60);
    EXPECT_NEAR(engine.state().snapshot()["controllerRope2"][0]["t"].get<float>(), 2.0f, 2 * kFrame)
        << "the dump shows the hold left";
    ASSERT_TRUE(framesUntil(400, [&] { return y("liftC") < top - 1e-4f; }));
    const float held = static_cast<float>(engine.time().frameCount() - freed) * kFrame;
    const nlohmann::json dumped = engine.state().snapshot()["controllerRope2"][0];
    EXPECT_EQ(dumped["name"], "plateC");
    EXPECT_EQ(dumped["down"], false);
    EXPECT_EQ(dumped["t"].get<float>(), plate.t);
    EXPECT_NEAR(held, 3.0f, 3 * kFrame) << "held for the bar's time, in real frames";
    EXPECT_EQ(plate.t, 0.0f);
    EXPECT_EQ(bar.value(), 0.0f);
    frames(60);
    EXPECT_NEAR(y("liftC"), top - 1.0f, 0.05f) << "then back at one unit a second";
}

TEST_F(RopeLiftPlay, ALiftCarriesACharacterUpAndDownStandingOnIt) {
    place("ice", {18.0f, kLiftLow + kSlabTop + kFeet + 0.01f});
    frames(20);
    ASSERT_EQ(object("ice").transform().parent(), &object("liftA").transform());
    stand("fire", 11.0f);
    float worstGap = 0.0f;
    for (int i = 0; i < 400; ++i) { // up for three seconds, waiting at the top
        frames(1);
        worstGap = std::max(worstGap, std::abs(y("ice") - kFeet - (y("liftA") + kSlabTop)));
    }
    EXPECT_NEAR(y("liftA"), kLiftHigh, 1e-4f);
    const auto& ropes = component<HangingRopes>("liftA").ropes;
    ASSERT_EQ(ropes.size(), 2u);
    for (const auto& rope : ropes) {
        EXPECT_NEAR(rope->transform().position().y + rope->size.y, kCeiling, 1e-4f) << "the ropes reach the pulleys";
    }
    stand("fire", 4.0f);
    for (int i = 0; i < 400; ++i) { // and down again
        frames(1);
        worstGap = std::max(worstGap, std::abs(y("ice") - kFeet - (y("liftA") + kSlabTop)));
    }
    EXPECT_NEAR(y("liftA"), kLiftLow, 1e-4f);
    EXPECT_LT(worstGap, 0.03f) << "it stood on the slab all the way";
    EXPECT_EQ(object("ice").transform().parent(), &object("liftA").transform());
}

TEST_F(RopeLiftPlay, ALiftComingDownOnACharacterNeverPressesItIntoTheFloor) {
    stand("ice", 27.5f); // under the second lift
    stand("fire", 11.0f);
    float lowest = y("ice");
    for (int i = 0; i < 300; ++i) {
        frames(1);
        lowest = std::min(lowest, y("ice"));
    }
    EXPECT_NEAR(y("liftB"), kLiftLow, 1e-4f);
    EXPECT_GT(lowest, kFloor + kFeet - 0.03f);
}

} // namespace
} // namespace game
