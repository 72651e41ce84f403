/*
 * Runs the main menu by polling: update turns the back key into a menu action and then redraws the
 * pages of both level sets from two plain page numbers. The arrow operations change only those
 * numbers, while the popup operations go through apply, which reads what is on screen, lets
 * menuStep decide and writes the result back. start has to come first, as it fills the button
 * lists, resets the pages and reveals the opened levels from the saved progress.
 */
#include "menus/buttonStartGame.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "level/SceneFlow.h"
#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"

namespace game {

namespace {

// An empty reference counts as not shown, so menuStep sees a popup that is absent from the scene
// as closed.
bool shown(const buttonStartGame::Object& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

void setShown(const buttonStartGame::Object& object, bool visible) {
    if (engine::GameObject* o = object.get()) o->setActive(visible);
}

/// Reveals the first `count` buttons of a list and hides their badges.
void reveal(const std::vector<buttonStartGame::Object>& badges, const std::vector<buttonStartGame::Object>& buttons,
            int count) {
    // Stops at the shortest of the two lists and `count`. Entry 0 is a set's second level, so a
    // count of 3 opens levels 2, 3 and 4, and a count of 0 or less opens none. No button is hidden
    // here, so those past the count keep the state they already had.
    for (std::size_t j = 0; j < badges.size() && j < buttons.size() && static_cast<int>(j) < count; ++j) {
        setShown(badges[j], false);
        setShown(buttons[j], true);
    }
}

/// The arrows and pages of one set at page `index`; an index outside the set changes nothing.
void showSet(int index, const std::vector<buttonStartGame::Object>& pages, const buttonStartGame::Object& previous,
             const buttonStartGame::Object& next) {
    const auto display = pageDisplay(index, static_cast<int>(pages.size()));
    if (!display) return;
    setShown(previous, display->previous);
    setShown(next, display->next);
    // Pages count from 1 and the vector from 0: for page 2 of three, p = 1 gives 2 == 2 and is
    // shown, while p = 0 and p = 2 are hidden.
    for (std::size_t p = 0; p < pages.size(); ++p) setShown(pages[p], static_cast<int>(p) + 1 == display->page);
}

} // namespace

void buttonStartGame::describe(engine::Fields<buttonStartGame>& f) {
    f.field("Bg", &buttonStartGame::Bg)
        .field("btnOnS", &buttonStartGame::btnOnS)
        .field("btnOffS", &buttonStartGame::btnOffS)
        .field("audioClick", &buttonStartGame::audioClick)
        .field("audioClickLv", &buttonStartGame::audioClickLv)
        .field("selectlv1to10", &buttonStartGame::selectlv1to10)
        .field("selectlv11to20", &buttonStartGame::selectlv11to20)
        .field("selectEasylv1to10", &buttonStartGame::selectEasylv1to10)
        .field("selectEasylv11to20", &buttonStartGame::selectEasylv11to20)
        .field("selectEasylv21to30", &buttonStartGame::selectEasylv21to30)
        .field("index", &buttonStartGame::index)
        .field("indexEasy", &buttonStartGame::indexEasy)
        .field("buttonN", &buttonStartGame::buttonN)
        .field("buttonP", &buttonStartGame::buttonP)
        .field("buttonNEasy", &buttonStartGame::buttonNEasy)
        .field("buttonPEasy", &buttonStartGame::buttonPEasy)
        .field("popSLM", &buttonStartGame::popSLM)
        .field("popNormal", &buttonStartGame::popNormal)
        .field("popEasy", &buttonStartGame::popEasy)
        .field("popOpenNor", &buttonStartGame::popOpenNor)
        .field("popComingSoon", &buttonStartGame::popComingSoon)
        .action("btnPlay", &buttonStartGame::btnPlay)
        .action("EasyMode", &buttonStartGame::EasyMode)
        .action("NormalMode", &buttonStartGame::NormalMode)
        .action("comingSoon", &buttonStartGame::comingSoon)
        .action("buttonOK", &buttonStartGame::buttonOK)
        .action("btnNext", &buttonStartGame::btnNext)
        .action("btnPreview", &buttonStartGame::btnPreview)
        .action("btnNextEasy", &buttonStartGame::btnNextEasy)
        .action("btnPreviewEasy", &buttonStartGame::btnPreviewEasy)
        .action("Onsound", &buttonStartGame::Onsound)
        .action("OffSound", &buttonStartGame::OffSound)
        .action("Rate", &buttonStartGame::Rate)
        .action("lv1", &buttonStartGame::lv1)
        .action("EasyLv1", &buttonStartGame::EasyLv1);
}

// The lists of level buttons and their badges are the buttons named after their set and level
// number ("easy2", with its badge "easy2Lock"), from each set's second level on.
void buttonStartGame::linkLevelLists() {
    auto fill = [this](std::vector<Object>& badges, std::vector<Object>& buttons, const char* set, int levels) {
        // A pair of lists that already holds entries is left as it is, so running this twice does
        // not append the levels a second time.
        if (!badges.empty() || !buttons.empty()) return;
        for (int n = 2; n <= levels; ++n) {
            const std::string name = set + std::to_string(n);
            engine::GameObject* button = engine().find(name);
            engine::GameObject* badge = engine().find(name + "Lock");
            // A name that is not found still takes a slot, as a null reference. Without it the
            // later entries would move down: entry j must stay level j + 2 in both lists, so that
            // reveal opens the right levels and pairs each button with its own badge.
            buttons.push_back(button ? button->ref() : nullptr);
            badges.push_back(badge ? badge->ref() : nullptr);
        }
    };
    fill(clock, buttonLV, kNormalButtons, kNormalLevels);
    fill(clockE, buttonLVE, kEasyButtons, kEasyLevels);
}

void buttonStartGame::start() {
    linkLevelLists();
    engine::Preferences& prefs = engine().prefs();
    // Written only when absent, so a set opened in an earlier run keeps its 1.
    if (!prefs.hasKey(kOpenNormalSet)) {
        prefs.setInt(kOpenNormalSet, 0);
        prefs.flush();
    }
    index = 1;
    indexEasy = 1;
    // The menu runs at normal speed also when a paused level led here.
    engine().time().setTimeScale(1.0f);
    Bg = true;
    if (engine().audio().paused()) {
        setShown(btnOnS, false);
        setShown(btnOffS, true);
    }
    const Unlocks unlocks = unlocksFrom(prefs);
    reveal(clock, buttonLV, unlocks.normal);
    reveal(clockE, buttonLVE, unlocks.easy);
    // Stored, because apply reads this key and not the unlocks when it tells menuStep whether the
    // normal set is open.
    if (unlocks.opensNormalSet) {
        prefs.setInt(kOpenNormalSet, 1);
        prefs.flush();
    }
}

void buttonStartGame::update() {
    // Escape is the device's back key.
    if (engine().input().getKeyDown("Escape")) apply(MenuAction::Back);
    showPages();
}

// Runs on every update, so a page number changed by an arrow shows without any further call. The
// order of each list is the page order.
void buttonStartGame::showPages() {
    showSet(index, {selectlv1to10, selectlv11to20}, buttonP, buttonN);
    showSet(indexEasy, {selectEasylv1to10, selectEasylv11to20, selectEasylv21to30}, buttonPEasy, buttonNEasy);
}

void buttonStartGame::apply(MenuAction action) {
    bool quit = false;
    // The popups' state is read from the objects themselves; Bg is the one part kept as a field.
    // All six values are taken before any is written, so menuStep decides on one consistent
    // picture.
    const MenuPopups before{Bg, shown(popSLM), shown(popEasy), shown(popNormal), shown(popOpenNor), shown(popComingSoon)};
    const MenuPopups after = menuStep(before, action, engine().prefs().getInt(kOpenNormalSet, 0), quit);
    if (quit) {
        engine().log().info("1");
        engine().prefs().flush();
        engine().quit();
        return;
    }
    Bg = after.Bg;
    setShown(popSLM, after.popSLM);
    setShown(popEasy, after.popEasy);
    setShown(popNormal, after.popNormal);
    setShown(popOpenNor, after.popOpenNor);
    setShown(popComingSoon, after.popComingSoon);
}

void buttonStartGame::click() {
    if (audioClick) audioClick->play();
}

void buttonStartGame::btnPlay() {
    click();
    apply(MenuAction::Play);
}
void buttonStartGame::EasyMode() {
    click();
    apply(MenuAction::EasyMode);
}
void buttonStartGame::NormalMode() {
    click();
    apply(MenuAction::NormalMode);
}
void buttonStartGame::comingSoon() {
    click();
    apply(MenuAction::ComingSoon);
}
void buttonStartGame::buttonOK() { apply(MenuAction::Ok); }

void buttonStartGame::btnNext() {
    click();
    ++index;
}
void buttonStartGame::btnPreview() {
    click();
    --index;
}
void buttonStartGame::btnNextEasy() {
    click();
    ++indexEasy;
}
void buttonStartGame::btnPreviewEasy() {
    click();
    --indexEasy;
}

// Pressed while audio plays: pauses all of it, then swaps the two buttons so that the one on
// screen offers the opposite switch. OffSound is the mirror of this.
void buttonStartGame::Onsound() {
    click();
    engine().audio().setPaused(true);
    setShown(btnOnS, false);
    setShown(btnOffS, true);
}
void buttonStartGame::OffSound() {
    click();
    engine().audio().setPaused(false);
    setShown(btnOnS, true);
    setShown(btnOffS, false);
}

void buttonStartGame::Rate() {
    click();
    platform::Platform& platform = platform::current();
    const auto applicationId = platform.activity->packageName();
    if (!applicationId) {
        engine().log().error("no application id for the store page");
        return;
    }
    platform.addresses->open(platform::storePageOf(*applicationId));
}

void buttonStartGame::lv1() {
    if (audioClickLv) audioClickLv->play();
    loadLevelOrMenu(engine(), "lv01");
}
void buttonStartGame::EasyLv1() {
    if (audioClickLv) audioClickLv->play();
    loadLevelOrMenu(engine(), "EasyModelv1");
}

} // namespace game
