#include "engine/input/Gamepads.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/VirtualPad.h"

namespace engine {
namespace {

using game::testing::VirtualPad;

EngineConfig withPads() {
    EngineConfig c = game::testing::headlessConfig();
    c.gamepads = true;
    return c;
}

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override { engine.log().setEchoToStderr(false); }
    Engine engine{withPads()};
    Input& input = engine.input();
};

TEST_F(GamepadsTest, PadsPluggedInWhileRunningDriveTheControlsByPosition) {
    ASSERT_TRUE(engine.gamepads().enabled());
    VirtualPad pad;
    engine.frame();
    EXPECT_EQ(engine.gamepads().connected(), 1u);

    struct Case {
        SDL_GameControllerButton button;
        PadControl control;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadControl::South},     {SDL_CONTROLLER_BUTTON_B, PadControl::East},
        {SDL_CONTROLLER_BUTTON_X, PadControl::West},      {SDL_CONTROLLER_BUTTON_Y, PadControl::North},
        {SDL_CONTROLLER_BUTTON_START, PadControl::Start}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DpadLeft},
    };
    for (const Case& c : cases) {
        pad.button(c.button, true);
        engine.frame();
        EXPECT_TRUE(input.getPadDown(c.control)) << padControlName(c.control);
        pad.button(c.button, false);
        engine.frame();
        EXPECT_TRUE(input.getPadUp(c.control)) << padControlName(c.control);
    }
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
    engine.frame();
    EXPECT_TRUE(input.getPad(PadControl::StickRight));
    EXPECT_FALSE(input.getBack());

    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    engine.frame();
    EXPECT_TRUE(input.getBack()) << "start is the back key";
    pad.unplug();
    engine.frame();
    EXPECT_EQ(engine.gamepads().connected(), 0u);
    EXPECT_FALSE(input.getPad(PadControl::StickRight) || input.getPad(PadControl::Start))
        << "a pad pulled out lets go of what it held";
}

TEST_F(GamepadsTest, TwoPadsAtOnceActAsOne) {
    VirtualPad first;
    VirtualPad second;
    engine.frame();
    ASSERT_EQ(engine.gamepads().connected(), 2u);
    first.button(SDL_CONTROLLER_BUTTON_A, true);
    engine.frame();
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    first.button(SDL_CONTROLLER_BUTTON_A, false);
    engine.frame();
    EXPECT_TRUE(input.getPad(PadControl::South));
    EXPECT_FALSE(input.getPadDown(PadControl::South) || input.getPadUp(PadControl::South));
}

TEST_F(GamepadsTest, ABlockedPlayerIsOnlyNotedAndAHeldButtonWaitsForANewPress) {
    VirtualPad pad;
    engine.frame();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    engine.frame();
    input.setPlayerInputBlocked(true);
    EXPECT_FALSE(input.getPad(PadControl::South));
    pad.button(SDL_CONTROLLER_BUTTON_B, true);
    engine.frame();
    EXPECT_TRUE(input.playerPressed());
    EXPECT_FALSE(input.getPad(PadControl::East));
    engine.frame();
    EXPECT_FALSE(input.playerPressed());
    input.setPlayerInputBlocked(false);
    engine.frame();
    EXPECT_FALSE(input.getPad(PadControl::East)) << "held through the block: not taken as a press";
    pad.button(SDL_CONTROLLER_BUTTON_B, false);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    engine.frame();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    engine.frame();
    EXPECT_TRUE(input.getPadDown(PadControl::South));
}

TEST(GamepadMappingTest, TheMappingDatabaseFromTheEnvironmentIsHonoured) {
    std::string guid;
    {
        Engine probe(withPads());
        probe.log().setEchoToStderr(false);
        guid = VirtualPad().guid();
    }
    // As the community database writes it: without the checksum SDL puts in a device's id.
    guid.replace(4, 4, "0000");
    const std::string mapping = guid + ",Swapped Pad,a:b1,b:b0,platform:Linux,";
    ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1), 0);
    {
        Engine engine(withPads());
        engine.log().setEchoToStderr(false);
        VirtualPad pad;
        engine.frame();
        pad.button(SDL_CONTROLLER_BUTTON_A, true); // the pad's first button, now mapped to east
        engine.frame();
        EXPECT_TRUE(engine.input().getPad(PadControl::East));
        EXPECT_FALSE(engine.input().getPad(PadControl::South));
    }
    unsetenv("SDL_GAMECONTROLLERCONFIG");
}

} // namespace
} // namespace engine
