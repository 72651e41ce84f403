/*
 * Plays the real menu scene by taps and keys and checks which popups, level buttons and locks are
 * shown, what is stored and which scene follows. Saved progress drives most of it: a test writes
 * preferences first and then enters the menu, which reads them as it starts. Time scale, sound
 * pause, the sound switch and the platform services outlive a scene, so several tests carry them
 * from a level to the menu or back. Later tests play a recorded win and leave each listed level by
 * its pause popup.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/headless/Runner.h"
#include "engine/headless/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "level/InputManager.h"
#include "menus/AudioControl.h"
#include "menus/MenuRules.h"
#include "menus/buttonStartGame.h"
#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

/// The real menu scene "lv0", with whatever progress a test stores first.
class MainMenu : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        // A player not yet due the rating window, which would cover the menu from the third open.
        engine.prefs().setInt("remindRating", 1000);
    }
    // Preferences must be stored before this call, since the menu works out locks and marks on
    // entering.
    void enterMenu() { load("lv0"); }
    // True only if all the parents are active too, so this asks what the player can see.
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // Reads the object's own flag alone, so a level button can be checked while the popup that
    // holds it is closed.
    bool shownSelf(const std::string& name) { return object(name).activeSelf(); }
    void press(const std::string& key) {
        this->key(key, true);
        frames(1);
        this->key(key, false);
        frames(1);
    }
    void click(const std::string& element) {
        tap(element);
        // Two frames let the tap be handled and a popup or scene change it causes take effect.
        frames(2);
    }
    long logCount(const std::string& line) {
        const auto lines = engine.log().lines();
        return std::count(lines.begin(), lines.end(), "I " + line);
    }
    std::string scene() { return engine.scenes().activeName(); }
};

TEST_F(MainMenu, AStrayOpeningValueKeepsTheNormalCardsPadlock) {
    // Neither 0 for locked nor 1 for open, so both the set and the locked message must stay shut.
    engine.prefs().setInt(kOpenNormalSet, 7);
    enterMenu();
    click("btnPlay");
    EXPECT_TRUE(shown("normalCardLock"));
    click("btnNormal");
    EXPECT_FALSE(shown("popNormal"));
    EXPECT_FALSE(shown("popOpenNor")) << "a stray value opens nothing";
}

TEST_F(MainMenu, AFirstRunOpensOnlyTheFirstLevelsAndTheNormalSetIsLocked) {
    enterMenu();
    EXPECT_TRUE(engine.prefs().hasKey(kOpenNormalSet));
    EXPECT_EQ(engine.prefs().getInt(kOpenNormalSet, -1), 0);
    for (int n = 2; n <= 30; ++n) {
        // A level's lock and its button are opposites: exactly one of the two is active.
        EXPECT_TRUE(shownSelf("easy" + std::to_string(n) + "Lock")) << n;
        EXPECT_FALSE(shownSelf("easy" + std::to_string(n))) << n;
    }
    for (int n = 2; n <= 20; ++n) EXPECT_FALSE(shownSelf("normal" + std::to_string(n))) << n;
    EXPECT_FALSE(shownSelf("easy1Won"));

    click("btnPlay");
    EXPECT_TRUE(shown("normalCardLock"));
    click("btnNormal");
    EXPECT_TRUE(shown("popOpenNor")) << "the locked message";
    EXPECT_TRUE(shown("popSLM")) << "over the mode choice";
    EXPECT_FALSE(shown("popNormal"));
}

TEST_F(MainMenu, SavedProgressRevealsAndMarksTheLevelsAfterTheWonOnes) {
    // The stored number is the build index of the latest level won. The normal set starts at 2, so
    // this value opens the second normal level and leaves the third locked.
    engine.prefs().setInt("saveScence", 2);      // lv01 won
    // Easy levels start at build index 22, so 25 is the fourth: levels 1 to 4 carry the won mark,
    // and level 5 is open without one.
    engine.prefs().setInt("saveScenceEasy", 25); // the first four easy levels won
    engine.prefs().setInt(kOpenNormalSet, 1);    // to look into the normal set too
    enterMenu();
    // The marks show as the sets are shown.
    for (const char* set : {"btnEasy", "btnNormal"}) {
        click("btnPlay");
        click(set);
        // Closing the set returns to the main screen, so the next round can begin at the play
        // button again.
        press("Escape");
    }
    EXPECT_TRUE(shownSelf("normal2"));
    EXPECT_FALSE(shownSelf("normal2Lock"));
    EXPECT_FALSE(shownSelf("normal3"));
    EXPECT_TRUE(shownSelf("normal3Lock"));
    for (int n = 2; n <= 5; ++n) EXPECT_TRUE(shownSelf("easy" + std::to_string(n))) << n;
    EXPECT_FALSE(shownSelf("easy6"));
    EXPECT_TRUE(shownSelf("normal1Won"));
    EXPECT_FALSE(shownSelf("normal2Won"));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(shownSelf("easy" + std::to_string(n) + "Won")) << n;
    EXPECT_FALSE(shownSelf("easy5Won")) << "open, not yet won";
}

TEST_F(MainMenu, TheNineteenthEasyWinOpensTheNormalSetForGood) {
    // 39 is the eighteenth easy level (22 + 17), one short of opening the normal set; 40 is the
    // nineteenth.
    engine.prefs().setInt("saveScenceEasy", 39);
    enterMenu();
    EXPECT_EQ(engine.prefs().getInt(kOpenNormalSet, -1), 0);
    engine.prefs().setInt("saveScenceEasy", 40);
    enterMenu();
    EXPECT_EQ(engine.prefs().getInt(kOpenNormalSet, -1), 1);
    engine.prefs().setInt("saveScenceEasy", 30); // lowered later: the set stays open
    enterMenu();
    // Opening is stored under its own key, so it does not follow the progress value back down.
    EXPECT_EQ(engine.prefs().getInt(kOpenNormalSet, -1), 1);
    click("btnPlay");
    EXPECT_FALSE(shown("normalCardLock"));
    click("btnNormal");
    EXPECT_TRUE(shown("popNormal"));
    EXPECT_FALSE(shown("popSLM"));
    EXPECT_FALSE(shown("popOpenNor"));
}

TEST_F(MainMenu, TheBackKeyClosesPopupsAndQuitsFromTheMainScreen) {
    enterMenu();
    click("btnPlay");
    click("btnEasy");
    ASSERT_TRUE(shown("popEasy"));
    press("Escape");
    EXPECT_FALSE(shown("popEasy"));
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(component<buttonStartGame>("MainMenu").Bg);

    click("btnMore"); // coming soon, opened from the main screen
    ASSERT_TRUE(shown("popComingSoon"));
    // This line is logged when the back key quits, so a count of 0 shows that the earlier press
    // only closed a popup.
    EXPECT_EQ(logCount("1"), 0);
    press("Escape");
    EXPECT_TRUE(engine.quitRequested()) << "the main screen was still behind it";
    EXPECT_EQ(logCount("1"), 1);
}

TEST_F(MainMenu, PageArrowsStayInsideTheSet) {
    enterMenu();
    click("btnPlay");
    click("btnEasy");
    // Thirty easy levels make three pages of ten. The back arrow is missing on the first page and
    // the forward arrow on the last.
    EXPECT_FALSE(shown("buttonPEasy"));
    EXPECT_TRUE(shown("buttonNEasy"));
    EXPECT_TRUE(shown("selectEasylv1to10"));
    click("buttonNEasy");
    EXPECT_TRUE(shown("buttonPEasy"));
    EXPECT_TRUE(shown("selectEasylv11to20"));
    EXPECT_FALSE(shown("selectEasylv1to10"));
    click("buttonNEasy");
    EXPECT_FALSE(shown("buttonNEasy")) << "no arrow past the last page";
    EXPECT_TRUE(shown("selectEasylv21to30"));
    EXPECT_FALSE(shown("selectEasylv11to20"));
    click("buttonPEasy");
    EXPECT_TRUE(shown("selectEasylv11to20"));

    // Pages start again at the first each time the menu is entered, whatever the scene stored.
    engine.scenes().registerScene("menuOnLastPages", [](engine::Scene& scene, const engine::SceneEntry&, std::string& error) {
        engine::GameObject* root = engine::buildScreenLayoutFile(scene, "ui/layouts/menu.json", error);
        if (!root) return false;
        // Stored pages other than the first, so the check for 1 afterwards shows that entering the
        // menu resets both.
        root->getComponent<buttonStartGame>()->index = 2;
        root->getComponent<buttonStartGame>()->indexEasy = 3;
        return true;
    });
    load("menuOnLastPages");
    EXPECT_EQ(component<buttonStartGame>("MainMenu").index, 1);
    EXPECT_EQ(component<buttonStartGame>("MainMenu").indexEasy, 1);
}

TEST_F(MainMenu, AFrozenLevelOrAPausedSoundComesBackToARunningMenu) {
    // Both the time scale and the sound pause belong to the engine, so a level left while frozen
    // hands them to the menu. Entering it restarts time but keeps the sound paused.
    engine.time().setTimeScale(0.0f);
    engine.audio().setPaused(true);
    enterMenu();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    // The button on show tells the present state, and clicking it switches to the other: btnOffS
    // is up while the sound is paused.
    EXPECT_FALSE(shownSelf("btnOnS"));
    EXPECT_TRUE(shownSelf("btnOffS"));
    click("btnOffS");
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_TRUE(shownSelf("btnOnS"));
    click("btnOnS");
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_TRUE(shownSelf("btnOffS"));
}

TEST_F(MainMenu, LevelButtonsStartTheirLevelsAndALevelNotMadeYetLeadsBackHome) {
    // 22 is the first easy level, so its win makes the second one clickable.
    engine.prefs().setInt("saveScenceEasy", 22);
    enterMenu();
    click("btnPlay");
    click("btnEasy");
    click("easy2");
    EXPECT_EQ(scene(), "EasyModelv2");

    enterMenu();
    click("btnPlay");
    click("btnEasy");
    EXPECT_FALSE(shown("easy1Soon"));
    click("easy1");
    EXPECT_EQ(scene(), "EasyModelv1");

    // The menu asks the scene list, which need not hold every level yet: here, not the normal
    // set's first.
    auto list = engine.scenes().sceneList();
    // Edits a copy of the list; the engine sees the gap only once the copy is handed back.
    std::erase_if(list, [](const engine::SceneEntry& e) { return e.name == "lv01"; });
    engine.scenes().setSceneList(list);
    engine.prefs().setInt(kOpenNormalSet, 1);
    enterMenu();
    click("btnPlay");
    click("btnNormal");
    EXPECT_TRUE(shown("normal1Soon")) << "marked as still to come";
    EXPECT_FALSE(shown("normal2Soon")) << "locked: its lock says enough";
    click("normal1");
    // The scene name alone could not tell a reloaded menu from a dead button, so the log line is
    // checked as well.
    EXPECT_EQ(scene(), "lv0");
    EXPECT_EQ(logCount("level 'lv01' is not in the game yet: back to the menu"), 1);
}

TEST_F(MainMenu, KeysAloneLeadThroughTheMenuWithTheSelectionMarked) {
    enterMenu();
    EXPECT_FALSE(shownSelf("focus"));
    press("Down");
    EXPECT_EQ(engine.ui().selected(), &object("btnPlay"));
    EXPECT_TRUE(shownSelf("focus"));
    press("Return");
    ASSERT_TRUE(shown("popSLM"));
    // The play button now lies behind the popup; a selection left there could not be operated by
    // keys.
    EXPECT_TRUE(engine.ui().isReachable(*engine.ui().selected())) << "the selection moved into the popup";
    press("Left");
    EXPECT_EQ(engine.ui().selected(), &object("btnEasy"));
    press("Return");
    ASSERT_TRUE(shown("popEasy"));
    EXPECT_EQ(engine.ui().selected(), &object("easy1")) << "the card went with its popup";
    // On a first run levels 2 to 30 are locked and their buttons inactive, so the next thing to
    // the right of level 1 is the page arrow.
    press("Right");
    EXPECT_EQ(engine.ui().selected(), &object("buttonNEasy")) << "past the locked levels";
    press("Space");
    EXPECT_TRUE(shown("selectEasylv11to20"));

    // The frame sits on the selection.
    const auto frameAt = [&] { return engine.ui().screenBoundsOf(object("focus"))->center(); };
    // Looks the selection up at each call, so the same comparison still holds after the keys have
    // moved it.
    const auto selectedAt = [&] { return *engine.ui().screenCenterOf(*engine.ui().selected()); };
    EXPECT_NEAR(frameAt().x, selectedAt().x, 0.5f);
    EXPECT_NEAR(frameAt().y, selectedAt().y, 0.5f);
    press("Escape");
    EXPECT_FALSE(shown("popEasy"));

    // A pointer press hands the menu back to the pointer: no frame until the keys lead again.
    tap("btnMusic");
    frames(2);
    EXPECT_EQ(engine.ui().selected(), &object("btnMusic"));
    EXPECT_FALSE(shownSelf("focus"));
    press("Right");
    EXPECT_TRUE(shownSelf("focus"));
    EXPECT_NEAR(frameAt().x, selectedAt().x, 0.5f);

    // A pointer that closes the popup the keys led into leaves no frame on the screen behind it.
    enterMenu();
    press("Down");
    press("Return");
    ASSERT_TRUE(shownSelf("focus"));
    // The selected card disappears with its popup, and the frame has to go with it.
    click("popSLMClose");
    EXPECT_FALSE(shown("popSLM"));
    EXPECT_FALSE(shownSelf("focus"));

    // From the title screen: play, easy, level 1.
    enterMenu();
    // Down selects play, Return opens the mode choice, Left moves to the easy card, Return opens
    // that set with level 1 selected, and the last Return starts it.
    for (const char* key : {"Down", "Return", "Left", "Return", "Return"}) press(key);
    EXPECT_EQ(scene(), "EasyModelv1");
}

TEST_F(MainMenu, TheThirdOpenOfTheMenuAsksForARating) {
    // Removes the high count stored by the fixture, so the opens are counted from nothing: two
    // pass quietly and the third asks.
    engine.prefs().deleteKey("remindRating");
    enterMenu();
    enterMenu();
    EXPECT_FALSE(shown("rateMain"));
    enterMenu();
    EXPECT_TRUE(shown("rateMain"));
}

TEST_F(MainMenu, TheMenusSoundSwitchShowsInTheLevelsPausePopup) {
    // The switch is static and shared by menu and levels, so the test sets a known start instead
    // of relying on what ran before.
    AudioControl::enbaleSound = true;
    enterMenu();
    const auto picture = [&](const std::string& button) {
        // Looked up by name each time, because the buttons are new objects after each scene
        // change.
        return component<engine::Image>(button).sprite();
    };
    EXPECT_EQ(picture("btnMusic"), "ui/menu/music_on.svg");
    click("btnMusic");
    EXPECT_FALSE(AudioControl::enbaleSound);
    EXPECT_EQ(picture("btnMusic"), "ui/menu/music_off.svg");

    load("EasyModelv1");
    click("btnPause");
    ASSERT_TRUE(shown("btnPauseMusic"));
    EXPECT_EQ(picture("btnPauseMusic"), "ui/menu/music_off.svg");
    click("btnPauseMusic");
    EXPECT_TRUE(AudioControl::enbaleSound);
    EXPECT_EQ(picture("btnPauseMusic"), "ui/menu/music_on.svg");
    EXPECT_FALSE(engine.audio().paused()) << "the switch is not the global pause";
    click("btnPauseHome");
    EXPECT_EQ(picture("btnMusic"), "ui/menu/music_on.svg");
}

TEST_F(MainMenu, RateOpensTheGamesOwnStorePage) {
    enterMenu();
    // Shared ownership lets the test read the recorded addresses after handing the opener to the
    // platform.
    auto opener = std::make_shared<platform::RecordingAddressOpener>();
    platform::current().addresses = opener;
    click("btnRate");
    EXPECT_EQ(opener->opened(), (std::vector<std::string>{"market://details?id=com.emberfrost.game"}));

    // Without an application id nothing is opened, and the log says why.
    platform::current().activity = std::make_shared<platform::ConfiguredActivity>(std::nullopt);
    click("btnRate");
    // Still the one address from the first click.
    EXPECT_EQ(opener->opened().size(), 1u);
    const auto lines = engine.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "E no application id for the store page"), lines.end());
    // The platform services are shared by the whole process, so the recording opener and the
    // activity without an id must not stay for later tests.
    platform::resetToStandIns();
}

/// A win played through the menu: the easy set, level 1, its recorded win, home.
TEST_F(MainMenu, WinningTheFirstEasyLevelAndGoingHomeShowsTheSecondOpen) {
    enterMenu();
    click("btnPlay");
    click("btnEasy");
    click("easy1");
    ASSERT_EQ(scene(), "EasyModelv1");
    std::string error;
    auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/EasyModelv1.json", error);
    ASSERT_TRUE(script) << error;
    script->scene.reset(); // already there
    // Entered through the menu the level has run a frame or two more than the recording assumes.
    script->frames = script->frames.value_or(0) + 10;
    ASSERT_EQ(engine::runScript(engine, *script).exitCode, engine::kRunOk);
    feedQueuedInput();
    // The recording ends before the popup appears, so up to ten more seconds are allowed for it;
    // by then time is stopped, and going home has to start it again.
    ASSERT_TRUE(framesUntil(600, [&] { return object("popVic").activeSelf(); }));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    click("btnVicHome");
    ASSERT_EQ(scene(), "lv0");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    click("btnPlay");
    click("btnEasy");
    EXPECT_TRUE(shownSelf("easy2"));
    EXPECT_FALSE(shownSelf("easy2Lock"));
    EXPECT_TRUE(shownSelf("easy1Won"));
}

// Whichever levels the scene list holds: home and next from the pause popup each leave a level for
// the menu or the following level (the menu after the newest), with time running and no popup up.
TEST_F(MainMenu, HomeAndNextLeaveEveryLevelWithTimeRunning) {
    const auto list = engine.scenes().sceneList();
    for (const auto& level : list) {
        // Skips the splash at 0 and the menu at 1, which have no pause popup.
        if (level.buildIndex < kFirstNormalLevel) continue;
        SCOPED_TRACE(level.name);
        load(level.name);
        click("btnPause");
        ASSERT_EQ(engine.time().timeScale(), 0.0f);
        click("btnPauseHome");
        EXPECT_EQ(scene(), "lv0");
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        EXPECT_TRUE(component<buttonStartGame>("MainMenu").Bg);

        load(level.name);
        click("btnPause");
        InputManager::IM->btnNext();
        frames(2);
        // The following level is the next build index, not the next list entry; where that index
        // is missing, the menu is expected instead.
        const auto next = engine.scenes().findEntry(level.buildIndex + 1);
        EXPECT_EQ(scene(), next ? next->name : "lv0");
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        if (!next) {
            EXPECT_TRUE(component<buttonStartGame>("MainMenu").Bg);
        }
    }
}

TEST_F(MainMenu, NextFromTheLastLevelMadeSoFarLandsInTheMenuWithTimeRunning) {
    // The newest easy level, won: its next level does not exist yet.
    const auto list = engine.scenes().sceneList();
    // Taken from the list, so the test still finds the newest level after more are added.
    int last = 0;
    for (const auto& e : list) last = std::max(last, e.buildIndex);
    ASSERT_FALSE(engine.scenes().findEntry(last + 1));
    load(engine.scenes().findEntry(last)->name);
    // Pausing stops time, the same state a won level is in, so the move to the menu must start it
    // again.
    InputManager::IM->btnPause();
    ASSERT_EQ(engine.time().timeScale(), 0.0f);
    InputManager::IM->btnNext();
    frames(2);
    EXPECT_EQ(scene(), "lv0");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    for (const char* popup : {"popSLM", "popEasy", "popNormal", "popOpenNor", "popComingSoon"}) {
        EXPECT_FALSE(shown(popup)) << popup;
    }
    EXPECT_EQ(logCount("level " + std::to_string(last + 1) + " is not in the game yet: back to the menu"), 1);
}

} // namespace
} // namespace game
