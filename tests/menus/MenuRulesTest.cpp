#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "menus/MenuRules.h"

namespace game {

void PrintTo(const MenuPopups& p, std::ostream* os) {
    *os << "{Bg " << p.Bg << ", SLM " << p.popSLM << ", easy " << p.popEasy << ", normal " << p.popNormal
        << ", locked " << p.popOpenNor << ", soon " << p.popComingSoon << "}";
}

namespace {

TEST(MenuRulesTest, SavedProgressRevealsTheButtonsAfterEachWonLevelAndOpensTheNormalSet) {
    struct Case {
        std::map<std::string, int> saved;
        Unlocks unlocks;
    } cases[] = {
        {{}, {0, 0, false}},                                         // first run: only the first levels
        {{{"saveScence", 2}}, {1, 0, false}},                        // lv01 won: exactly entry 0
        {{{"saveScence", 3}}, {2, 0, false}},
        {{{"saveScence", 21}}, {19, 0, false}},                      // every normal level won
        {{{"saveScence", 40}}, {19, 0, false}},                      // beyond: no more than there are
        {{{"saveScence", -5}}, {0, 0, false}},
        {{{"saveScenceEasy", 21}}, {0, 0, false}},
        {{{"saveScenceEasy", 22}}, {0, 1, false}},                   // EasyModelv1 won
        {{{"saveScenceEasy", 39}}, {0, 18, false}},                  // the 18th: still locked
        {{{"saveScenceEasy", 40}}, {0, 19, true}},                   // the 19th opens the normal set
        {{{"saveScenceEasy", 50}}, {0, 29, true}},
        {{{"saveScenceEasy", 60}}, {0, 29, true}},                   // beyond: no more than there are
        {{{"saveScence", 5}, {"saveScenceEasy", 45}}, {4, 24, true}},
    };
    engine::Log log;
    log.setEchoToStderr(false);
    for (const Case& c : cases) {
        engine::Preferences prefs(log);
        for (const auto& [key, value] : c.saved) prefs.setInt(key, value);
        const Unlocks u = unlocksFrom(prefs);
        const std::string what = c.saved.empty() ? "nothing saved" : c.saved.begin()->first + "=" + std::to_string(c.saved.begin()->second);
        EXPECT_EQ(u.normal, c.unlocks.normal) << what;
        EXPECT_EQ(u.easy, c.unlocks.easy) << what;
        EXPECT_EQ(u.opensNormalSet, c.unlocks.opensNormalSet) << what;
    }
}

TEST(MenuRulesTest, AWonLevelIsOneUpToTheSavedIndexOfItsSet) {
    engine::Log log;
    log.setEchoToStderr(false);
    engine::Preferences prefs(log);
    EXPECT_FALSE(isWon(2, prefs));
    EXPECT_FALSE(isWon(22, prefs));
    prefs.setInt("saveScence", 4);
    prefs.setInt("saveScenceEasy", 23);
    for (int level : {2, 3, 4, 22, 23}) EXPECT_TRUE(isWon(level, prefs)) << level;
    for (int level : {0, 1, 5, 21, 24, 51, 52}) EXPECT_FALSE(isWon(level, prefs)) << level;
}

TEST(MenuRulesTest, ThePageArrowThatWouldLeaveTheSetIsHidden) {
    struct Case {
        int index, pages;
        std::optional<PageDisplay> display;
    } cases[] = {
        {1, 2, PageDisplay{false, true, 1}}, {2, 2, PageDisplay{true, false, 2}},
        {1, 3, PageDisplay{false, true, 1}}, {2, 3, PageDisplay{true, true, 2}},
        {3, 3, PageDisplay{true, false, 3}}, {0, 3, std::nullopt},
        {3, 2, std::nullopt},                {4, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto d = pageDisplay(c.index, c.pages);
        ASSERT_EQ(d.has_value(), c.display.has_value()) << c.index << " of " << c.pages;
        if (!d) continue;
        EXPECT_EQ(d->previous, c.display->previous) << c.index << " of " << c.pages;
        EXPECT_EQ(d->next, c.display->next) << c.index << " of " << c.pages;
        EXPECT_EQ(d->page, c.display->page) << c.index << " of " << c.pages;
    }
}

TEST(MenuRulesTest, PopupsAndTheBackKeyFollowOnePressAtATime) {
    using A = MenuAction;
    const MenuPopups main{};
    MenuPopups choice = main;
    choice.Bg = false;
    choice.popSLM = true;
    MenuPopups easy = choice;
    easy.popSLM = false;
    easy.popEasy = true;
    MenuPopups normal = choice;
    normal.popSLM = false;
    normal.popNormal = true;
    MenuPopups locked = choice;
    locked.popOpenNor = true; // over the mode choice
    MenuPopups soon = main;
    soon.popComingSoon = true; // Bg stays true

    struct Step {
        A action;
        int openNormalSet;
        MenuPopups after;
        bool quit;
    };
    // Each sequence starts on the main screen.
    const std::vector<std::vector<Step>> sequences = {
        {{A::Play, 0, choice, false}, {A::EasyMode, 0, easy, false}, {A::Back, 0, main, false}, {A::Back, 0, main, true}},
        {{A::Play, 0, choice, false}, {A::NormalMode, 0, locked, false}, {A::Ok, 0, main, false}},
        {{A::Play, 0, choice, false}, {A::NormalMode, 0, locked, false}, {A::Back, 0, main, false}},
        {{A::Play, 1, choice, false}, {A::NormalMode, 1, normal, false}, {A::Back, 1, main, false}},
        {{A::Play, 0, choice, false}, {A::NormalMode, 7, choice, false}, {A::Back, 7, main, false}}, // a stray value: nothing
        {{A::Play, 0, choice, false}, {A::Back, 0, main, false}},
        {{A::Play, 0, choice, false}, {A::Ok, 0, main, false}, {A::Back, 0, main, true}},
        {{A::ComingSoon, 0, soon, false}, {A::Back, 0, soon, true}}, // opened from the main screen: quits
        {{A::ComingSoon, 0, soon, false}, {A::Ok, 0, main, false}},
        {{A::Play, 0, choice, false}, {A::ComingSoon, 0, [&] { MenuPopups p = choice; p.popComingSoon = true; return p; }(), false},
         {A::Back, 0, main, false}},
        {{A::Back, 0, main, true}},
    };
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        MenuPopups popups = main;
        for (std::size_t i = 0; i < sequences[s].size(); ++i) {
            const Step& step = sequences[s][i];
            bool quit = true;
            popups = menuStep(popups, step.action, step.openNormalSet, quit);
            EXPECT_EQ(popups, step.after) << "sequence " << s << ", press " << i;
            EXPECT_EQ(quit, step.quit) << "sequence " << s << ", press " << i;
        }
    }
}

} // namespace
} // namespace game
