// A scripted headless run through the rating window, as a player meets it: the third opening of
// the game shows it; four stars, accept, and the store page opens.

#include <gtest/gtest.h>

#include "engine/headless/Runner.h"
#include "tests/services/rating/RatingFixture.h"

namespace game {
namespace {

class RatingScript : public testing::RatingWindow {};

TEST_F(RatingScript, TheThirdOpenAsksAndFourStarsGoToTheStore) {
    std::string error;
    const auto quiet = engine::parseScript(nlohmann::json::parse(R"({"scene": "services/demo", "frames": 5})"), error);
    ASSERT_TRUE(quiet) << error;
    const auto script = engine::parseScript(nlohmann::json::parse(R"({
        "scene": "services/demo", "frames": 40,
        "events": [{"frame": 5, "click": "star4"}, {"frame": 10, "click": "btnRateAccept"},
                   {"frame": 15, "click": "btnRateStore"}]})"), error);
    ASSERT_TRUE(script) << error;
    for (int open = 1; open <= 2; ++open) {
        ASSERT_EQ(engine::runScript(engine, *quiet).exitCode, engine::kRunOk);
        EXPECT_FALSE(active("rateMain") || active("rateBlack")) << "open " << open << ": not yet";
    }
    const engine::RunResult third = engine::runScript(engine, *script);
    ASSERT_EQ(third.exitCode, engine::kRunOk) << third.message;
    EXPECT_EQ(pref("gameOpenCounter"), 3);
    EXPECT_EQ(addresses->opened(), (std::vector<std::string>{"market://details?id=com.emberfrost.game"}));
    EXPECT_EQ(pref("isAppRated"), 1);
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0].name, "rate_app");
    EXPECT_EQ(analytics->events()[1].value, platform::AnalyticsValue(std::string("Rated and open Google Play")));
    EXPECT_TRUE(active("rateStore")) << "the window stays open on the store panel";
}

} // namespace
} // namespace game
