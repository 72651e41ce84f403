/*
 * Sends the engine's application-pause signal to a running level and checks how the pause popup,
 * time and sound answer. Going away shows the popup, stops time and pauses the audio; coming back
 * lifts just the silence, so the level waits for the player.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

class FocusPauseTest : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        engine.audio().setPaused(false);
        load("EasyModelv1");
        frames(5);
    }
    bool showing(const std::string& name) { return object(name).activeSelf(); }
};

TEST_F(FocusPauseTest, GoingAwayPausesTheLevelAndSilencesItUntilTheGameIsBack) {
    engine.applicationPause(true);
    frames(1);
    EXPECT_TRUE(showing("popPause"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(engine.audio().paused());
    engine.applicationPause(false);
    frames(1);
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_TRUE(showing("popPause")) << "the player resumes";
}

TEST_F(FocusPauseTest, ThePlayersOwnSoundOffStaysOff) {
    // The player's sound is already off when the signal comes, so the return must not switch it
    // on.
    engine.audio().setPaused(true);
    engine.applicationPause(true);
    engine.applicationPause(false);
    EXPECT_TRUE(engine.audio().paused());
    engine.audio().setPaused(false);
}

TEST_F(FocusPauseTest, AnEndedLevelIsNotPausedAndALevelThatStartsAwayStartsPaused) {
    hold("btnD"); // the ice character walks into the fire pool
    ASSERT_TRUE(framesUntil(900, [&] { return showing("popGO"); }));
    engine.applicationPause(true);
    frames(1);
    EXPECT_FALSE(showing("popPause"));
    engine.applicationPause(false);

    // Sent before the load, so the new level must find the game away while it starts; no frame
    // runs before the checks.
    engine.applicationPause(true);
    load("EasyModelv1");
    EXPECT_TRUE(showing("popPause"));
    EXPECT_TRUE(engine.audio().paused());
    engine.applicationPause(false);
    EXPECT_FALSE(engine.audio().paused());
}

} // namespace
} // namespace game
