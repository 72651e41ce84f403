// What the level's screen tells the player: buttons that let the play show through, a door that
// says which colours it still waits for, the victory popup's stats and the pause popup's sound.

#include <string>

#include <gtest/gtest.h>

#include "characters/ButtonFade.h"
#include "engine/audio/Audio.h"
#include "engine/headless/Runner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/DoorHint.h"
#include "level/ExitDoor.h"
#include "level/InputManager.h"
#include "level/VictoryStats.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

// A release lowers alpha by (1 - idle) * dt / fade time and stops at idle. With idle 0.45, fade
// time 0.25 and dt 0.05 the step is 0.55 * 0.2 = 0.11: 1.0 goes to 0.89, while 0.5 would reach
// 0.39 and is held at 0.45.
TEST(ButtonFadeTest, FullAtOnceWhenPressedFadingToIdleWhenLetGo) {
    struct Case {
        float alpha;
        bool pressed;
        float dt, expected;
    } cases[] = {
        {0.45f, true, 0.016f, 1.0f},   // a press shows at once
        {1.0f, false, 0.05f, 0.89f},   // a fifth of the way in a fifth of the fade time
        {0.5f, false, 0.05f, 0.45f},   // never below idle
        {0.45f, false, 1.0f, 0.45f},
    };
    for (const Case& c : cases) EXPECT_NEAR(fadeStep(c.alpha, c.pressed, 0.45f, 0.25f, c.dt), c.expected, 1e-5f);
}

// Seconds are rounded to the nearest whole, so 9.6 reads 0:10. Minutes are not carried into hours,
// and a negative time is shown as zero.
TEST(VictoryStatsTest, TimeInMinutesAndSecondsThenDiamondsAndDeaths) {
    EXPECT_EQ(victoryLine(65.4f, 5, 0), "Time 1:05   Diamonds 5   Deaths 0");
    EXPECT_EQ(victoryLine(9.6f, 0, 2), "Time 0:10   Diamonds 0   Deaths 2");
    EXPECT_EQ(victoryLine(3600.0f, 12, 1), "Time 60:00   Diamonds 12   Deaths 1");
    EXPECT_EQ(victoryLine(-1.0f, 1, 0), "Time 0:00   Diamonds 1   Deaths 0");
}

// The second list tells, position by position, whether a colour in the first is done. For {0, 2}
// with {true, false} colour 2 is left and moves to the front of the result.
TEST(DoorHintTest, TheMissingColoursInTheDoorsOrder) {
    const MissingColours both = missingColours({1, 2}, {false, false});
    EXPECT_EQ(both.count, 2);
    EXPECT_EQ(both.colours[0], 1);
    EXPECT_EQ(both.colours[1], 2);
    const MissingColours white = missingColours({0, 2}, {true, false});
    EXPECT_EQ(white.count, 1);
    EXPECT_EQ(white.colours[0], 2);
    EXPECT_EQ(missingColours({0, 2}, {true, true}).count, 0);
}

class LevelScreen : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = true;
    }
    // Looks a child up under its own parent, since both doors have a child called "hint" and its
    // name alone would not tell which one is meant.
    engine::GameObject& part(const std::string& parent, const std::string& name) {
        return object(parent).transform().find(name)->gameObject();
    }
    std::string icon(const std::string& door, const char* name) {
        return part(door, "hint").transform().find(name)->gameObject().getComponent<engine::SpriteRenderer>()->sprite();
    }
};

TEST_F(LevelScreen, HoldButtonsAreSeeThroughUntilPressed) {
    load("play/win");
    frames(5);
    const engine::Image& right = component<engine::Image>("btnD");
    EXPECT_FLOAT_EQ(right.color.a, 0.45f);
    hold("btnD");
    frames(2);
    EXPECT_FLOAT_EQ(right.color.a, 1.0f);
    lift("btnD");
    // Half a second lets the fade finish. The exact comparison below suits a fade that stops at
    // idle instead of creeping towards it.
    frames(30);
    EXPECT_FLOAT_EQ(right.color.a, 0.45f);
}

TEST_F(LevelScreen, AClosedDoorShowsTheColoursItStillWaitsFor) {
    load("play/win");
    frames(5);
    const glm::vec3 door = position("fireDoor");
    place("fire", {door.x, door.y});
    frames(5);
    ASSERT_TRUE(part("fireDoor", "hint").activeSelf()) << "nothing taken yet: red and white missing";
    EXPECT_EQ(icon("fireDoor", "icon0"), "ui/counter_red.svg");
    EXPECT_EQ(icon("fireDoor", "icon1"), "ui/counter_white.svg");
    EXPECT_TRUE(part("fireDoor", "hint").transform().find("bubble2")->gameObject().activeSelf());
    EXPECT_FALSE(part("iceDoor", "hint").activeSelf()) << "its character is not in it";

    place("fire", {position("diamond2").x, position("diamond2").y}); // the only red
    frames(10);
    EXPECT_FALSE(part("fireDoor", "hint").activeSelf()) << "its character left";
    place("fire", {door.x, door.y});
    frames(5);
    ASSERT_TRUE(part("fireDoor", "hint").activeSelf());
    // White sat in icon1 while red was missing too; as the one colour left it moves up to icon0
    // and the second icon is hidden.
    EXPECT_EQ(icon("fireDoor", "icon0"), "ui/counter_white.svg");
    EXPECT_FALSE(part("fireDoor", "hint").transform().find("icon1")->gameObject().activeSelf());

    for (const char* white : {"diamond3", "diamond5"}) {
        place("fire", {position(white).x, position(white).y});
        frames(10);
    }
    place("fire", {door.x, door.y});
    frames(5);
    EXPECT_TRUE(OpenDoor::openFire);
    EXPECT_FALSE(part("fireDoor", "hint").activeSelf()) << "nothing missing: the door opened instead";
}

TEST_F(LevelScreen, TheVictoryPopupSaysWhatThePlayerDid) {
    load("play/characters"); // two seconds somewhere else first: the level's own time counts
    frames(120);
    // SetUp() gave control to the fire character, but this run is replayed with the ice character
    // in control at its start.
    InputManager::fire = false;
    std::string error;
    auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/play-win.json", error);
    ASSERT_TRUE(script) << error;
    // Read before the script loads its level, so the two seconds above stay out of the difference.
    // The 0.05 allowed below is three frames at 60 a second.
    const float before = engine.time().time();
    ASSERT_EQ(engine::runScript(engine, *script).exitCode, engine::kRunOk);
    const float played = InputManager::IM->playTime();
    EXPECT_NEAR(played, engine.time().time() - before, 0.05f) << "from the level's start to its win";
    ASSERT_TRUE(framesUntil(300, [&] { return object("popVic").activeSelf(); }));
    EXPECT_FLOAT_EQ(InputManager::IM->playTime(), played) << "the clock stops at the win";
    EXPECT_EQ(component<engine::Text>("stats").text, victoryLine(played, 5, 0));
}

TEST_F(LevelScreen, DiamondsSparkleNowAndThenEachInItsOwnBeat) {
    load("play/win");
    auto sparkle = [&](const char* diamond) {
        return part(diamond, "gem").transform().find("sparkle")->gameObject().getComponent<engine::SpriteRenderer>()->color.a;
    };
    // Each frame counts as shown or hidden, 180 in total, so the limits below accept 6 to 44 lit
    // frames for diamond1. In at least one of those diamond2 must be dim.
    int bothAtOnce = 0, shown = 0, hidden = 0;
    for (int frame = 0; frame < 180; ++frame) { // three seconds: more than one beat
        frames(1);
        const float a = sparkle("diamond1");
        (a > 0.3f ? shown : hidden) += 1;
        if (a > 0.3f && sparkle("diamond2") > 0.3f) ++bothAtOnce;
    }
    EXPECT_GT(shown, 5);
    EXPECT_GT(hidden, shown * 3) << "a flash now and then, not a steady light";
    EXPECT_LT(bothAtOnce, shown) << "neighbours out of step";
}

TEST_F(LevelScreen, ThePausePopupSwitchesAllSoundOffAndOn) {
    load("play/win");
    frames(5);
    tap("btnPause");
    frames(2);
    ASSERT_TRUE(object("popPause").activeSelf());
    EXPECT_TRUE(object("btnSoundOn").activeSelf());
    EXPECT_FALSE(object("btnSoundOff").activeSelf());
    // The visible button names the current state, so tapping the "on" one silences the game. The
    // tap has to work although the pause has stopped time.
    tap("btnSoundOn");
    frames(2);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_TRUE(object("btnSoundOff").activeSelf());
    EXPECT_FALSE(object("btnSoundOn").activeSelf());
    tap("btnSoundOff");
    frames(2);
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_TRUE(object("btnSoundOn").activeSelf());
}

} // namespace
} // namespace game
