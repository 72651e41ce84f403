// What a recorded run that misses its win says about the level it ended in.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/headless/Runner.h"
#include "characters/FireController.h"
#include "level/ExitDoor.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

// Runs a real level towards a win that does not come, then reads the message the runner leaves.
// Each test first arranges the characters, so the text has something definite to report.
class LastState : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        load("EasyModelv1");
        frames(30);
    }
    // The parameter hides the fixture's own frames() in here. The check on the script is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    engine::RunResult runToWin(long frames) {
        std::string error;
        auto script = engine::parseScript(
            nlohmann::json{{"frames", frames}, {"stop_when", "win"}}, error);
        EXPECT_TRUE(script) << error;
        return engine::runScript(engine, *script);
    }
};

TEST_F(LastState, AMissedWinNamesTheLevelBothCharactersAndTheDoors) {
    const glm::vec3 water = position("water");
    place("fire", {water.x, water.y + 0.2f});
    const glm::vec3 door = position("iceDoor");
    place("ice", {door.x, door.y});
    const engine::RunResult result = runToWin(20);
    ASSERT_EQ(result.exitCode, engine::kRunNotReached);
    // Positions are read after the run, since the message gives them as they are at the end, not
    // as they were placed.
    const glm::vec3 fire = position("fire"), ice = position("ice");
    char expected[256];
    std::snprintf(expected, sizeof expected,
                  "\"win\" not reached within 20 frames in EasyModelv1 (22); at the end: fire: at (%.2f, %.2f), dead, "
                  "outside its door; ice: at (%.2f, %.2f), alive, in its door; doors: fire closed, ice closed",
                  fire.x, fire.y, ice.x, ice.y);
    EXPECT_EQ(result.message, expected) << "the ice door waits for its diamonds";
}

TEST_F(LastState, ARevivedCharacterIsAliveAgainAndAnOpenDoorSaysSo) {
    const glm::vec3 water = position("water");
    place("ice", {water.x, water.y + 0.2f}); // the ice character wades unharmed
    place("fire", {water.x, water.y + 0.2f});
    frames(10);
    component<FireController>("fire").hoisinh();
    OpenDoor::openFire = true; // as its door publishes it
    const std::string message = runToWin(1).message;
    // Finding the fire character's entry first keeps the next check honest: a message without any
    // characters would also lack the word "dead". That search covers both characters, so the ice
    // one must have come through the water alive too.
    EXPECT_NE(message.find("fire: at ("), std::string::npos) << message;
    EXPECT_EQ(message.find("dead"), std::string::npos) << message;
    EXPECT_NE(message.find("doors: fire open, ice closed"), std::string::npos) << message;
}

} // namespace
} // namespace game
