/*
 * Plays a level through its on-screen buttons to check when a recorded solution is offered, what
 * watching it changes, and how it ends. The fixture loses on purpose until the offer appears; the
 * tests then tap it and let the recording win, press the screen or send the game to the
 * background. One test starts the recordings directly instead, scene by scene. The loss counts and
 * the character in control are static, so they outlive a level restart and must be reset before
 * each test loads its level.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/headless/Runner.h"
#include "level/InputManager.h"
#include "level/Progress.h"
#include "level/SolutionLibrary.h"
#include "level/SolutionOffer.h"
#include "level/SolutionPlayer.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

/// The first easy level, whose ice character walks into the fire pool when only held right.
class Solution : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        setSolutionFolder(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays");
        SolutionOffer::losses.clear();
        InputManager::fire = false;
        load("EasyModelv1");
    }
    bool showing(const std::string& name) { return object(name).activeInHierarchy(); }
    /// Walks the ice character into the fire pool and waits for the game-over popup.
    void lose() {
        // The walk is deadly for the ice character only as far as this fixture knows. A failed
        // ASSERT here leaves just this helper, and the calling test runs on.
        ASSERT_FALSE(InputManager::fire);
        hold("btnD");
        ASSERT_TRUE(framesUntil(900, [&] { return showing("popGO"); })) << "the ice character never died";
        lift("btnD");
        frames(1);
    }
    void replay() {
        tap("btnGOReplay");
        frames(2);
    }
    // Replays come between the losses, not after the last, so the third game-over popup is still
    // open for the caller to tap.
    void loseThreeTimes() {
        for (int i = 0; i < 3; ++i) {
            if (i > 0) replay();
            lose();
        }
    }
};

TEST_F(Solution, OfferedByBothPopupsFromTheThirdLossOn) {
    for (int loss = 1; loss <= 4; ++loss) {
        if (loss > 1) replay();
        lose();
        EXPECT_EQ(SolutionOffer::losses["EasyModelv1"], loss);
        EXPECT_EQ(showing("btnGOSolution"), loss >= 3) << "game over after loss " << loss;
        // The pause popup is checked in the restarted level, so the count has to survive the
        // restart.
        replay();
        tap("btnPause");
        frames(2);
        ASSERT_TRUE(showing("popPause"));
        EXPECT_EQ(showing("btnPauseSolution"), loss >= 3) << "pause after loss " << loss;
        tap("btnResume");
        frames(2);
    }
    EXPECT_FALSE(hasSolution("play/characters")) << "a level without a recording offers none";
}

TEST_F(Solution, WatchingRestartsTheLevelAndWinsItWithoutStoringProgress) {
    loseThreeTimes();
    InputManager::fire = true; // the player last had the fire character; the recording starts with ice
    tap("btnGOSolution");
    frames(2);
    ASSERT_TRUE(SolutionPlayer::watching());
    EXPECT_FALSE(showing("popGO")) << "the level restarted";
    EXPECT_TRUE(showing("solutionBadge"));
    EXPECT_TRUE(engine.input().playerInputBlocked());
    EXPECT_TRUE(engine.fixedFrameDelta());

    ASSERT_TRUE(framesUntil(2000, [&] { return InputManager::IM->win; })) << "the shipped solution no longer wins";
    // The win stays on the screen for kShowWinFrames before the level restarts; the wait below
    // allows 10 frames more.
    EXPECT_TRUE(SolutionPlayer::watching());
    EXPECT_FALSE(engine.prefs().hasKey(kSaveEasy)) << "a watched win stores no progress";

    ASSERT_TRUE(framesUntil(SolutionPlayer::kShowWinFrames + 10, [&] { return !SolutionPlayer::watching(); }));
    frames(1);
    EXPECT_FALSE(InputManager::IM->win) << "the level restarted for the player";
    EXPECT_FALSE(showing("solutionBadge"));
    EXPECT_FALSE(engine.input().playerInputBlocked());
    EXPECT_FALSE(engine.fixedFrameDelta());
    EXPECT_TRUE(InputManager::fire) << "the player's character in control is given back";
    EXPECT_EQ(SolutionOffer::losses["EasyModelv1"], 3) << "a watched run is no loss and no win";
    EXPECT_FALSE(engine.prefs().hasKey(kSaveEasy));

    // lose() insists on the ice character, and the fire character was just given back.
    InputManager::fire = false;
    lose(); // the player plays again
}

TEST_F(Solution, EveryShippedSolutionWinsWhenWatchedInTheGame) {
    int watched = 0;
    for (const auto& entry : engine.scenes().sceneList()) {
        std::string error;
        auto solution = loadSolution(entry.name, error);
        if (!solution) continue;
        load(entry.name);
        // The recording is moved into the player, so `solution` must not be used after this.
        SolutionPlayer::watch(engine, std::move(*solution));
        frames(1);
        EXPECT_TRUE(framesUntil(3000, [&] { return InputManager::IM->win; })) << entry.name;
        // Fatal, since the next scene would otherwise load while this recording still plays.
        ASSERT_TRUE(framesUntil(200, [&] { return !SolutionPlayer::watching(); })) << entry.name;
        ++watched;
    }
    // Without this, a wrong folder would skip every scene and pass.
    EXPECT_GT(watched, 0);
}

TEST_F(Solution, APressStopsItAndTheLevelIsThePlayers) {
    loseThreeTimes();
    tap("btnGOSolution");
    frames(120);
    ASSERT_TRUE(SolutionPlayer::watching());
    // Taken after 120 frames of the recording, when ice has to be right of its start for the later
    // comparison to show a restart.
    const float x = position("ice").x;
    pointerDown({640, 300});
    pointerUp({640, 300});
    frames(2);
    EXPECT_FALSE(SolutionPlayer::watching());
    EXPECT_LT(position("ice").x, x) << "back at the start";
    EXPECT_FALSE(engine.input().playerInputBlocked());
}

TEST_F(Solution, GoingToTheBackgroundStopsIt) {
    loseThreeTimes();
    tap("btnGOSolution");
    frames(60);
    engine.applicationPause(true);
    frames(1);
    // Checked before the game comes back, so it is the leaving that stops the recording.
    EXPECT_FALSE(SolutionPlayer::watching());
    engine.applicationPause(false);
}

} // namespace
} // namespace game
