/*
 * Checks the panel that counts the level's diamonds by colour, where index 0 is blue, 1 red and 2
 * white. InitKc adds a diamond and DestroyKimcuong takes one, and both write the colour's label. A
 * pickup also sets the flag of every colour whose count is zero, and flags never go back to false.
 * A separate table checks which character tag may take which colour.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/HeadlessEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "level/KCtext.h"
#include "level/KimCuong.h"

namespace game {
namespace {

/// A counter panel with its three labels in a live scene.
class DiamondCounter : public ::testing::Test {
protected:
    // Also called by the case loop below: every call adds another panel to the same scene and
    // points panel at the newest.
    void SetUp() override {
        engine.log().setEchoToStderr(false);
        engine::Scene& scene = engine.scenes().activeScene();
        engine::GameObject& panelObject = scene.createObject("counter");
        auto label = [&](const char* name) {
            auto& text = scene.createObject(name, &panelObject.transform()).addComponent<engine::Text>();
            // A marker text, which tells a label that was never written from one that shows a
            // count.
            text.text = "editor";
            return engine::refTo(&text);
        };
        KCtext& p = panelObject.addComponent<KCtext>();
        p.textBl = label("textBl");
        p.textRe = label("textRe");
        p.textWh = label("textWh");
        panel = &p;
        engine.frame(); // start: the flags go false
    }
    void init(std::initializer_list<int> indices) {
        for (int i : indices) panel->InitKc(i);
    }
    std::vector<bool> flags() const { return {panel->blueOK, panel->redOK, panel->whiteOK}; }

    engine::Engine engine{testing::headlessConfig()};
    KCtext* panel = nullptr;
};

TEST_F(DiamondCounter, TheNewestPanelIsTheLevels) { EXPECT_EQ(KCtext::textKC.get(), panel); }

TEST_F(DiamondCounter, FlagsFollowEveryPickupAndAreNeverCleared) {
    struct Case {
        const char* what;
        std::vector<int> diamonds;
        std::vector<int> taken;
        std::vector<bool> flags; // blue, red, white after the pickups
    } cases[] = {
        {"nothing taken yet, even for missing colours", {0, 1, 2}, {}, {false, false, false}},
        {"one blue alone: every empty colour is done", {0}, {0}, {true, true, true}},
        {"last red with whites left", {1, 2, 2}, {1}, {true, true, false}},
        {"whites in any order", {2, 2, 1}, {2, 1, 2}, {true, true, true}},
        {"a bad index taken still re-evaluates", {}, {7}, {true, true, true}},
        {"a colour with diamonds left stays open", {0, 0, 1}, {0, 1}, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flags are never cleared, so each case needs a panel of its own with zero counts.
        SetUp();
        for (int d : c.diamonds) panel->InitKc(d);
        // With diamonds 1, 2, 2 and a pickup of 1, red falls to 0, blue was 0 all along and white
        // stays at 2, giving true, true, false.
        for (int t : c.taken) panel->DestroyKimcuong(t);
        EXPECT_EQ(flags(), c.flags);
    }
}

TEST_F(DiamondCounter, LabelsShowASpaceAndTheCount) {
    init({2, 2, 2, 1});
    EXPECT_EQ(panel->textWh->text, " 3");
    EXPECT_EQ(panel->textRe->text, " 1");
    EXPECT_EQ(panel->textBl->text, "editor") << "a colour without diamonds keeps the editor's text";
    panel->DestroyKimcuong(1);
    EXPECT_EQ(panel->textRe->text, " 0");
    panel->InitKc(-1);
    panel->InitKc(3);
    // Three whites are left and the one red was taken, so the sum stays 3 + 0 + 0.
    EXPECT_EQ(panel->kcBl + panel->kcRe + panel->kcWh, 3) << "bad indices are not counted";
}

TEST(DiamondTakers, EachColourGoesToItsCharacter) {
    struct Case {
        int index;
        const char* tag;
        bool taken;
    } cases[] = {
        {0, "PlayerIce", true}, {0, "Player", false}, {1, "Player", true},  {1, "PlayerIce", false},
        {2, "Player", true},    {2, "PlayerIce", true}, {2, "box", false}, {3, "Player", false},
        {-1, "PlayerIce", false}, {0, "playerice", false},
    };
    // Blue goes to PlayerIce alone, red to Player alone and white to either. Other indices go to
    // nobody, and the tag must match in case too.
    for (const Case& c : cases) EXPECT_EQ(KimCuong::takenBy(c.index, c.tag), c.taken) << c.index << " " << c.tag;
}

} // namespace
} // namespace game
