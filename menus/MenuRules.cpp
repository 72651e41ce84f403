/*
 * Turns saved progress, page numbers and button presses into plain values that say what the menu
 * shows, without touching a game object. menuStep takes a popup state and returns the next one, so
 * the caller has to keep it between presses.
 */
#include "menus/MenuRules.h"

#include <algorithm>

#include "engine/prefs/Preferences.h"
#include "level/Progress.h"

namespace game {

namespace {
MenuPopups mainScreen() { return MenuPopups{}; }
} // namespace

Unlocks unlocksFrom(const engine::Preferences& prefs) {
    Unlocks u;
    // Entry j opens when j < saveScence - 1; entry i when i + 20 < saveScenceEasy - 1.
    u.normal = std::clamp(prefs.getInt(kSaveNormal, 0) - 1, 0, kNormalLevels - 1);
    // A saved 25 gives 4, opening entries 0 to 3. The upper bound is one below the set's size
    // because its first level has no entry.
    u.easy = std::clamp(prefs.getInt(kSaveEasy, kSaveEasyDefault) - 21, 0, kEasyLevels - 1);
    u.opensNormalSet = prefs.getInt(kSaveEasy, 0) >= kOpensNormalSet;
    return u;
}

bool isWon(int buildIndex, const engine::Preferences& prefs) {
    // Normal levels span build indices 2 to 21 and easy ones 22 to 51; the sets never overlap.
    if (buildIndex >= kFirstNormalLevel && buildIndex < kFirstNormalLevel + kNormalLevels) {
        return buildIndex <= prefs.getInt(kSaveNormal, 0);
    }
    if (buildIndex >= kFirstEasyLevel && buildIndex < kFirstEasyLevel + kEasyLevels) {
        return buildIndex <= prefs.getInt(kSaveEasy, 0);
    }
    return false;
}

std::optional<PageDisplay> pageDisplay(int index, int pages) {
    if (index < 1 || index > pages) return std::nullopt;
    return PageDisplay{index > 1, index < pages, index};
}

MenuPopups menuStep(MenuPopups p, MenuAction action, int openNormalSet, bool& quit) {
    quit = false;
    switch (action) {
    case MenuAction::Play:
        p.popSLM = true;
        p.Bg = false;
        break;
    case MenuAction::EasyMode:
        p.popSLM = false;
        p.popEasy = true;
        break;
    case MenuAction::NormalMode:
        if (openNormalSet == 1) {
            p.popSLM = false;
            p.popNormal = true;
        } else if (openNormalSet == 0) {
            // A stored value other than 0 or 1 leaves the popups unchanged.
            p.popOpenNor = true; // over the mode choice
        }
        break;
    case MenuAction::ComingSoon:
        p.popComingSoon = true; // Bg stays as it was
        break;
    case MenuAction::Ok:
        p = mainScreen();
        break;
    case MenuAction::Back:
        if (p.Bg) {
            quit = true;
        } else {
            // Closes every popup at once: from popOpenNor over the mode choice, one press returns
            // to the main screen.
            p = mainScreen();
        }
        break;
    }
    return p;
}

} // namespace game
