/*
 * Checks the frame-by-frame state of a touch button and the latch that turns its states into
 * character swaps. The fixture feeds presses and releases in through the engine's input feeder,
 * runs one frame and returns the state the button ended in. The latch needs no engine: it is
 * stepped through a table of states, carrying its two flags from one row to the next.
 */
#include <gtest/gtest.h>

#include "characters/touchButton.h"
#include "engine/core/Engine.h"
#include "tests/support/HeadlessEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/InputManager.h"

namespace game {
namespace {

/// A button on its own in a live scene, driven frame by frame.
class TouchButtonFrames : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().setEchoToStderr(false);
        button = &engine.scenes().activeScene().createObject("btn").addComponent<touchButton>();
    }
    /// One frame in which the pointer goes `down`, `up` (in that order) before the button's update.
    ButtonState frame(bool down = false, bool up = false) {
        // The lambda refers to this call's parameters, which are gone once it returns. Replacing
        // the feeder before each engine.frame() keeps that valid, so tests should run frames
        // through this helper.
        engine.setInputFeeder([&](engine::Input&) {
            if (down) button->PressDown();
            if (up) button->Release();
        });
        engine.frame();
        return button->CurrentState;
    }

    engine::Engine engine{testing::headlessConfig()};
    // Points at the component held by the scene; the fixture does not own it.
    touchButton* button = nullptr;
};

using S = ButtonState;

TEST_F(TouchButtonFrames, APressGoesDownHeldReleasedNone) {
    EXPECT_EQ(frame(), S::None);
    EXPECT_EQ(frame(true), S::PressedDown);
    EXPECT_EQ(frame(), S::Held);
    EXPECT_EQ(frame(), S::Held);
    EXPECT_EQ(frame(false, true), S::Released);
    EXPECT_EQ(frame(), S::None);
}

TEST_F(TouchButtonFrames, AOneFramePressIsNeverHeld) {
    EXPECT_EQ(frame(true), S::PressedDown);
    EXPECT_EQ(frame(false, true), S::Released);
    EXPECT_EQ(frame(), S::None);
}

TEST_F(TouchButtonFrames, DownAndUpBetweenTwoFramesChangeNothing) {
    EXPECT_EQ(frame(true, true), S::None);
    // A normal press straight after the cancelled pair shows that nothing of that pair was left
    // behind.
    frame(true);
    EXPECT_EQ(frame(), S::Held);
    EXPECT_EQ(frame(false, true), S::Released);
    EXPECT_EQ(frame(true), S::PressedDown) << "pressed again right after a release";
    EXPECT_EQ(frame(), S::Held);
}

TEST_F(TouchButtonFrames, GoingToTheBackgroundLetsGo) {
    frame(true);
    frame();
    // No frame runs between pausing and resuming, so the end of the press has to be remembered
    // until the next update, which reports it as Released.
    engine.applicationPause(true);
    engine.applicationPause(false);
    EXPECT_EQ(frame(), S::Released) << "the finger never left the screen, but the press is over";
    EXPECT_EQ(frame(), S::None);
    EXPECT_EQ(frame(), S::None) << "a new press is needed";
}

TEST(SwapLatchTest, TogglesOnTheFirstHeldFrameAndReArmsOnNone) {
    struct Step {
        ButtonState state;
        bool fireAfter;
        // Rows that leave this out get false, meaning the button alone drives that step.
        bool key = false; ///< a swap key held in that frame
    };
    // Counting from 0, step 2 toggles on Held and step 7 does not, because no None came between.
    // Step 9 re-arms, so step 11 toggles back. Steps 14 and 15 go from PressedDown to Released
    // without a toggle. At step 25 key and button are down together and still give one toggle.
    const Step sequence[] = {
        {S::None, false},        {S::PressedDown, false}, {S::Held, true}, {S::Held, true}, {S::Held, true},
        {S::Released, true},     {S::PressedDown, true},  {S::Held, true}, // not re-armed: Released is not None
        {S::Released, true},     {S::None, true},         {S::PressedDown, true}, {S::Held, false},
        {S::Released, false},    {S::None, false},        {S::PressedDown, false}, {S::Released, false},
        // A swap key toggles on its first frame and re-arms once neither it nor the button is down.
        {S::None, true, true},   {S::None, true, true},   {S::None, true},  {S::None, false, true},
        {S::Held, false, true},  {S::None, false, true},  {S::Held, false}, {S::None, false},
        {S::PressedDown, false}, {S::Held, true, true},   {S::Released, true}, {S::None, true},
    };
    // True means armed: the first Held in the table has to toggle.
    bool latch = true;
    bool fire = false;
    int index = 0;
    for (const Step& step : sequence) {
        const bool before = fire;
        const bool toggled = InputManager::swapStep(step.state, step.key, latch, fire);
        EXPECT_EQ(fire, step.fireAfter) << "step " << index;
        // The return value must report exactly the steps in which fire changed.
        EXPECT_EQ(toggled, fire != before) << "step " << index;
        ++index;
    }
}

} // namespace
} // namespace game
