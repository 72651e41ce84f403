#include <gtest/gtest.h>

#include "menus/DemoRules.h"

namespace game {
namespace {

TEST(DemoRulesTest, TheFirstLossOffersARevivalAndLaterOnesShowTheLosePanel) {
    // Two losses in a level with a revive panel.
    const LossOutcome first = demoLoss(true, 0);
    EXPECT_TRUE(first.showRevive);
    EXPECT_FALSE(first.showLose);
    EXPECT_EQ(first.countHS, 1);
    const LossOutcome second = demoLoss(true, first.countHS);
    EXPECT_TRUE(second.showLose);
    EXPECT_TRUE(second.hideRevive);
    EXPECT_FALSE(second.showRevive);
    EXPECT_EQ(second.countHS, 1);
    // Without a revive panel every loss shows the lose panel.
    const LossOutcome bare = demoLoss(false, 0);
    EXPECT_TRUE(bare.showLose);
    EXPECT_FALSE(bare.showRevive || bare.hideRevive);
    EXPECT_EQ(bare.countHS, 0);
}

TEST(DemoRulesTest, TheBackKeyPausesGoesHomeFromThePauseOrDoesNothing) {
    struct Case {
        bool pause, other, loading;
        DemoBack back;
    } cases[] = {
        {false, false, false, DemoBack::Pause},
        {true, false, false, DemoBack::Home},
        {true, true, true, DemoBack::Home},
        {false, true, false, DemoBack::Nothing},  // win, lose or revive panel
        {false, false, true, DemoBack::Nothing},  // the loading overlay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(demoBack(c.pause, c.other, c.loading), c.back) << c.pause << c.other << c.loading;
    }
}

} // namespace
} // namespace game
