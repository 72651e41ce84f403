/*
 * Plays a level headlessly through a simulated controller and checks what comes out at the far
 * end: touch button states, the character's movement and swaps, and the pause popup's selection.
 * Pad and finger input takes effect when frames are run, so the tests set an input, run frames and
 * then read the result. The swap flag is static and outlives a test, so the fixture resets it
 * before loading the level.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/touchButton.h"
#include "engine/input/Gamepads.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"
#include "tests/support/VirtualPad.h"

namespace game {
namespace {

engine::EngineConfig withPads() {
    engine::EngineConfig c = testing::headlessConfig();
    c.gamepads = true;
    return c;
}

/// A level played with a game controller plugged in (SDL's virtual one).
class ControllerPlay : public testing::Playground {
protected:
    ControllerPlay() : Playground(withPads()) {}
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false; // the ice character has the controls
        load("EasyModelv1");
        frames(30); // settle on the ground
    }
    /// Presses a button for one frame and lets it go.
    void push(SDL_GameControllerButton b) {
        // The frame after the release matters as much as the first: without it, two pushes of the
        // same button in a row would look like one long press.
        pad.button(b, true);
        frames(1);
        pad.button(b, false);
        frames(1);
    }
    std::string selected() {
        const engine::GameObject* s = engine.ui().selected();
        return s ? s->name() : "";
    }
    // Belongs to the derived fixture, so it is built after Playground and destroyed before it.
    testing::VirtualPad pad;
};

TEST_F(ControllerPlay, TheSharedButtonsReadTheSameWhicheverDevicePressesThem) {
    using S = ButtonState;
    const std::vector<S> press{S::PressedDown, S::Held, S::Held, S::Released, S::None};
    // Samples btnD after three frames with the input down and two after it is let go. A full
    // release ends on None, so the next device starts from rest.
    auto record = [&](auto down, auto up) {
        std::vector<S> states;
        down();
        for (int i = 0; i < 3; ++i) {
            frames(1);
            states.push_back(component<touchButton>("btnD").CurrentState);
        }
        up();
        for (int i = 0; i < 2; ++i) {
            frames(1);
            states.push_back(component<touchButton>("btnD").CurrentState);
        }
        return states;
    };
    EXPECT_EQ(record([&] { hold("btnD"); }, [&] { lift("btnD"); }), press) << "a finger";
    EXPECT_EQ(record([&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); },
                     [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); }),
              press)
        << "the d-pad";
    EXPECT_EQ(record([&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.8f); }, [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f); }),
              press)
        << "the stick";
    // A finger and the pad together: letting one go keeps the button held.
    EXPECT_EQ(record(
                  [&] {
                      // Two devices going down in one frame still give a single PressedDown. The
                      // d-pad stays down afterwards, so a case added below this one would not
                      // start from None.
                      hold("btnD");
                      pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
                  },
                  [&] { lift("btnD"); }),
              (std::vector<S>{S::PressedDown, S::Held, S::Held, S::Held, S::Held}));
}

TEST_F(ControllerPlay, TheStickWalksSouthJumpsAndWestOrNorthSwap) {
    const float x = position("ice").x;
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    frames(30);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    EXPECT_GT(position("ice").x, x + 0.5f) << "walked right";
    frames(20);

    const float ground = position("ice").y;
    // The peak is tracked frame by frame, because after 20 frames the character may already be on
    // its way down.
    float top = ground;
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    for (int i = 0; i < 20; ++i) {
        frames(1);
        top = std::max(top, position("ice").y);
    }
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_GT(top, ground + 0.5f) << "jumped";
    frames(60);

    for (auto b : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y}) {
        const bool before = InputManager::fire;
        pad.button(b, true);
        frames(3); // a swap takes its second frame
        pad.button(b, false);
        // Two frames after the release let the button pass through Released to None, which re-arms
        // the swap for the next button.
        frames(2);
        EXPECT_NE(InputManager::fire, before) << "button " << b;
    }
}

TEST_F(ControllerPlay, StartPausesAndThePopupIsWorkedThroughItsSelection) {
    push(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(object("popPause").activeSelf());
    // Game time stands still here, yet the pushes below must still move the selection, so popup
    // input cannot depend on scaled time.
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(selected(), "btnResume") << "the popup opens on its first control";
    EXPECT_TRUE(object("focus").activeSelf()) << "with a controller the selection is marked";

    push(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(selected(), "btnPauseReplay");
    push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(selected(), "btnResume");
    push(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(object("popPause").activeSelf()) << "south pressed resume";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(object("focus").activeSelf());

    push(SDL_CONTROLLER_BUTTON_START);
    // Moves the selection off btnResume first, so that the popup closing cannot be put down to B
    // pressing resume.
    push(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    push(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(object("popPause").activeSelf()) << "east backs out, whatever is selected";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(ControllerPlay, AStepNeverReachesWhatAPopupCovers) {
    push(SDL_CONTROLLER_BUTTON_START);
    for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                   SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT}) {
        push(b);
        // Checked after every step rather than at the end, since a later step could bring a stray
        // selection back into the popup. Having nothing selected fails as well.
        const std::string s = selected();
        EXPECT_TRUE(s == "btnResume" || s == "btnPauseReplay" || s == "btnPauseHome" || s == "btnSoundOn") << s;
    }
}

} // namespace
} // namespace game
