#pragma once

#include <optional>

namespace engine {
class Preferences;
}

namespace game {

/// Saved-progress keys the menu reads besides the level controller's: the normal set is open.
inline constexpr const char* kOpenNormalSet = "OpenEasyModeRB";
inline constexpr int kFirstNormalLevel = 2;  ///< build index of "lv01"
inline constexpr int kFirstEasyLevel = 22;   ///< build index of "EasyModelv1"
inline constexpr int kNormalLevels = 20;
inline constexpr int kEasyLevels = 30;
inline constexpr int kLevelsPerPage = 10;
/// Winning the easy level at this build index (the 19th) opens the normal set for good.
inline constexpr int kOpensNormalSet = 40;

/// What the saved progress reveals in the menu: how many leading entries of the lists of level
/// buttons (every level but a set's first, which is always open) lose their lock, and whether
/// the normal set opens now.
struct Unlocks {
    int normal = 0;  ///< entries 0 .. normal-1 of the normal lists
    int easy = 0;    ///< entries 0 .. easy-1 of the easy lists
    bool opensNormalSet = false;
};
/// Entry j of the normal lists opens once the level at build index j + 2 is won; entry i of the
/// easy lists once the easy level at build index i + 22 is won.
Unlocks unlocksFrom(const engine::Preferences& prefs);

/// Whether the level at `buildIndex` has been won, by the saved progress.
bool isWon(int buildIndex, const engine::Preferences& prefs);

/// Which arrows and which page of a set of `pages` pages show at page `index` (1-based); nothing
/// for an index outside the set, which then leaves everything as it was.
struct PageDisplay {
    bool previous = false;
    bool next = false;
    int page = 1;
};
std::optional<PageDisplay> pageDisplay(int index, int pages);

/// The menu's popups: which of them show, and `Bg`, true while the main screen shows with no
/// popup over it (the back key then quits).
struct MenuPopups {
    bool Bg = true;
    bool popSLM = false;        ///< the mode choice
    bool popEasy = false;       ///< the easy set's pages
    bool popNormal = false;     ///< the normal set's pages
    bool popOpenNor = false;    ///< the normal set is still locked
    bool popComingSoon = false;
    bool operator==(const MenuPopups&) const = default;
};

enum class MenuAction { Play, EasyMode, NormalMode, ComingSoon, Ok, Back };

/// One press on the menu. `openNormalSet` is the stored value of "OpenEasyModeRB" (0 when
/// missing). Returns the popups after it; `quit` is set when the press ends the application.
MenuPopups menuStep(MenuPopups popups, MenuAction action, int openNormalSet, bool& quit);

} // namespace game
