/*
 * Checks the level controller from a win or a death to what follows: stored progress, the victory
 * sequence, the pause rules, game over, and the buttons that load a level or restart time.
 * Progress is tested first as a plain function, then through SavedLevel, which wins a level by
 * replaying a recorded run in an engine with its own data folder. LevelFlow uses the small play
 * level and mixes recorded runs, input and direct calls. Static flags outlive a scene, so the
 * fixtures set who has control and a loading level must shut the doors.
 */
#include <memory>

#include <gtest/gtest.h>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/anim/Animator.h"
#include "engine/headless/Runner.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsFormat.h"
#include "level/InputManager.h"
#include "level/Progress.h"
#include "level/ExitDoor.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

// The cases put indexes up to 21 under the normal key and 22 to 50 under the easy one. A win is
// written when the stored value, or the default, is not above the index: 9 stored against index 4
// writes nothing.
TEST(ProgressTest, AWinStoresItsIndexWhenItIsNoFurtherBack) {
    struct Case {
        int index;
        int storedNormal; // 0: nothing stored yet
        int storedEasy;
        const char* key;  // nullptr: nothing is written
        int value;
    } cases[] = {
        {2, 0, 0, kSaveNormal, 2},      // fresh install: default 1 <= 2
        {22, 0, 0, kSaveEasy, 22},      // default 21 <= 22
        {5, 5, 0, kSaveNormal, 5},      // the same level again is stored again
        {4, 9, 0, nullptr, 0},          // below the stored value: unchanged
        {21, 3, 0, kSaveNormal, 21},    // the last normal level
        {50, 0, 40, kSaveEasy, 50},
        {51, 0, 0, nullptr, 0},         // beyond: nothing
        {30, 0, 31, nullptr, 0},
    };
    engine::Log log;
    log.setEchoToStderr(false);
    for (const Case& c : cases) {
        // Built anew for each case, so a value stored by one cannot act as the progress of the
        // next.
        engine::Preferences prefs(log);
        if (c.storedNormal) prefs.setInt(kSaveNormal, c.storedNormal);
        if (c.storedEasy) prefs.setInt(kSaveEasy, c.storedEasy);
        const auto write = progressForWin(c.index, prefs);
        ASSERT_EQ(write.has_value(), c.key != nullptr) << c.index;
        if (write) {
            EXPECT_EQ(write->key, c.key);
            EXPECT_EQ(write->value, c.value);
        }
    }
}

/// A level of the saved set won by its recorded run, in a game with a data folder of its own.
class SavedLevel : public ::testing::Test {
protected:
    // The data folder must be in the config before the engine is built from it. The recorded run
    // then leaves each test just after a win.
    void SetUp() override {
        config.dataDir = data.path();
        game = std::make_unique<engine::Engine>(config);
        game->log().setEchoToStderr(false);
        install(*game);
        InputManager::fire = false;
        std::string error;
        auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/EasyModelv1.json", error);
        ASSERT_TRUE(script) << error;
        const engine::RunResult won = engine::runScript(*game, *script);
        ASSERT_EQ(won.exitCode, engine::kRunOk) << won.message;
        ASSERT_EQ(game->scenes().activeBuildIndex(), 22);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->frame();
    }
    InputManager& level() { return *InputManager::IM; }

    // Members are destroyed in reverse order, so the engine goes first and its data folder
    // outlasts it.
    testing_support::TempFolder data;
    engine::EngineConfig config = testing::headlessConfig();
    std::unique_ptr<engine::Engine> game;
};

TEST_F(SavedLevel, AWinStoresItsIndexOnDiskAtOnce) {
    EXPECT_EQ(game->prefs().getInt(kSaveEasy), 22);
    // Written when the level is won, not only when the game ends.
    const engine::PrefsDecoded onDisk = engine::decodePreferences(testing_support::readBytes(data / "prefs.txt"));
    ASSERT_TRUE(onDisk.valid) << onDisk.problem;
    EXPECT_EQ(onDisk.values.at(kSaveEasy), 22);
}

TEST_F(SavedLevel, NextLoadsTheFollowingLevelAndStartsTime) {
    // The loop gives up after 300 frames; the assertion below tells that ending from time having
    // stopped.
    for (int i = 0; i < 300 && game->time().timeScale() != 0.0f; ++i) game->frame(); // the victory popup stops time
    ASSERT_EQ(game->time().timeScale(), 0.0f);
    level().btnNext();
    frames(2);
    EXPECT_EQ(game->scenes().activeBuildIndex(), 23);
    EXPECT_EQ(game->time().timeScale(), 1.0f);
}

TEST_F(SavedLevel, ReplayAndHomeStartTime) {
    struct Case {
        const char* control;
        void (InputManager::*press)();
    } cases[] = {{"replay", &InputManager::btnReplay}, {"home", &InputManager::btnHome}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        game->time().setTimeScale(0.0f); // as the pause, the victory and a fire death leave it
        (level().*c.press)();
        // Checked before a frame runs: the call itself must restart time, not the scene that loads
        // later.
        EXPECT_EQ(game->time().timeScale(), 1.0f);
        frames(2);
    }
}

class LevelFlow : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/win");
        frames(30);
    }
    InputManager& level() { return *InputManager::IM; }
    bool active(const std::string& name) { return object(name).activeSelf(); }
};

TEST_F(LevelFlow, WinningFreezesTheCharactersPutsThemInTheirDoorsAndShowsTheVictory) {
    std::string error;
    auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/play-win.json", error);
    ASSERT_TRUE(script) << error;
    script->scene.reset(); // already loaded
    ASSERT_EQ(engine::runScript(engine, *script).exitCode, engine::kRunOk);
    EXPECT_TRUE(level().win);
    EXPECT_TRUE(level().isCalWin);
    // The four flags are joined by ||, so this passes only if neither character can move or jump.
    EXPECT_FALSE(FireController::canMove || FireController::canJump || IceController::canMove || IceController::canJump);
    frames(2);
    EXPECT_NEAR(position("fire").x, position("fireDoor").x, 1e-4f);
    EXPECT_NEAR(position("ice").x, position("iceDoor").x, 1e-4f);

    ASSERT_TRUE(framesUntil(300, [&] { return active("popVic"); })) << "the victory clip never showed the popup";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(object("fire").transform().find("head")->gameObject().activeSelf());
    EXPECT_FALSE(engine.prefs().hasKey(kSaveNormal)) << "a playground is in no saved set";
}

// The recorded run ends with the victory routine still in its wait. Pulling a character out during
// that wait must close its door without undoing the win or stopping the routine.
TEST_F(LevelFlow, TheWinOutlastsTheDoorsAndTheVictoryWaitsASecond) {
    std::string error;
    auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/play-win.json", error);
    ASSERT_TRUE(script) << error;
    script->scene.reset();
    ASSERT_EQ(engine::runScript(engine, *script).exitCode, engine::kRunOk);
    ASSERT_TRUE(level().isCalWin) << "processed in the frame both doors were open";
    engine::GameObject& head = object("fire").transform().find("head")->gameObject();

    // The fire character is taken out of its door: the door closes, the win stays.
    place("fire", {position("fireDoor").x - 6.0f, position("fireDoor").y});
    frames(54); // 0.9 s of the routine's one-second wait
    EXPECT_FALSE(OpenDoor::openFire);
    EXPECT_TRUE(level().win) << "leaving a door undid the win";
    EXPECT_TRUE(head.activeSelf()) << "the victory went on before its wait was over";
    EXPECT_FALSE(level().animF->getBool("isVic"));
    // 54 + 8 makes 62 frames, just past the 60 of the one-second wait.
    frames(8);
    EXPECT_FALSE(head.activeSelf());
    EXPECT_TRUE(level().animF->getBool("isVic") || active("popVic"));
}

TEST_F(LevelFlow, DoorsLeftOpenByTheLastLevelAreShutWhenTheNextStarts) {
    // Set by hand to stand for a level left with its doors open. No frame runs between the load
    // and the checks, so the new level has to shut them while it loads.
    OpenDoor::openFire = true;
    openDoorIce::openIce = true;
    load("play/win");
    EXPECT_FALSE(OpenDoor::openFire || openDoorIce::openIce);
    EXPECT_FALSE(level().win);
    EXPECT_FALSE(level().isCalWin);
}

TEST_F(LevelFlow, NoPauseOverTheGameOverOrTheVictoryPopup) {
    for (const char* popup : {"popGO", "popVic"}) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(popup) + (byKey ? " / back key" : " / pause button"));
            object(popup).setActive(true);
            if (byKey) {
                key("Escape", true);
                frames(1);
                // The release gets a frame of its own, so that Escape counts as a new press in the
                // next popup's round.
                key("Escape", false);
                frames(1);
            } else {
                level().btnPause();
            }
            EXPECT_FALSE(active("popPause"));
            EXPECT_EQ(engine.time().timeScale(), 1.0f);
            object(popup).setActive(false);
        }
    }
}

TEST_F(LevelFlow, ADeathWithoutAReadyVideoShowsGameOverOnce) {
    place("fire", {position("diamond1").x, position("diamond1").y}); // a blue diamond: harmless
    frames(5);
    level().die();
    // No frame has run since die(), so the popup must be up when that call returns.
    EXPECT_TRUE(active("popGO"));
    EXPECT_FALSE(active("popHS"));
    level().die(); // the other character's death changes nothing
    EXPECT_TRUE(active("popGO"));
    EXPECT_EQ(level().deaths(), 2);
}

TEST_F(LevelFlow, PauseAndTheBackKeyStopTimeUnlessTheLevelIsOver) {
    tap("btnPause");
    frames(1);
    EXPECT_TRUE(active("popPause"));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    tap("btnResume");
    frames(1);
    EXPECT_FALSE(active("popPause"));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    key("Escape", true);
    frames(1);
    key("Escape", false);
    frames(1);
    EXPECT_TRUE(active("popPause"));
    // Closes the popup before the second half; left open, it would make the final check fail
    // whatever the back key did.
    level().btnResume();

    level().die();
    key("Escape", true);
    frames(1);
    key("Escape", false);
    frames(1);
    EXPECT_FALSE(active("popPause")) << "no pause over the game-over popup";
}

TEST_F(LevelFlow, ReplayLoadsTheLevelAgainAndKeepsWhoHasTheControls) {
    // The opposite of what SetUp() chose, so a reload that fell back to that value would be
    // noticed.
    InputManager::fire = true;
    place("ice", {position("diamond1").x, position("diamond1").y});
    frames(5);
    EXPECT_EQ(engine.find("diamond1"), nullptr);
    level().btnReplay();
    frames(2);
    EXPECT_NE(engine.find("diamond1"), nullptr) << "a fresh level";
    EXPECT_TRUE(InputManager::fire);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

} // namespace
} // namespace game
