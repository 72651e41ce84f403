// Runs on the small level that can be won: doors, pickups and the whole road to a win.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/headless/Runner.h"
#include "engine/ui/Text.h"
#include "level/ExitDoor.h"
#include "level/InputManager.h"
#include "level/KCtext.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

class WinPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
        load("play/win");
        frames(30);
    }
    /// Stands a character on something and lets it settle there.
    void visit(const std::string& who, const std::string& where) {
        const glm::vec3 p = position(where);
        place(who, {p.x, p.y});
        frames(10);
    }
    const KCtext& panel() { return *KCtext::textKC; }
};

TEST_F(WinPlay, ADoorOpensUnderItsCharacterWhenTheOtherTakesTheLastWhite) {
    for (const char* d : {"diamond1", "diamond4", "diamond3"}) visit("ice", d); // both blues, one white
    visit("ice", "iceDoor");
    EXPECT_FALSE(openDoorIce::openIce) << "a white diamond is still in the level";
    visit("fire", "diamond5");
    EXPECT_TRUE(panel().whiteOK);
    EXPECT_TRUE(openDoorIce::openIce) << "opened without the ice character moving";
    EXPECT_TRUE(component<engine::Animator>("iceDoor").getBool("isOpen"));

    place("ice", {position("iceDoor").x - 4.0f, position("iceDoor").y});
    frames(5);
    EXPECT_FALSE(openDoorIce::openIce) << "closed as soon as its character left";
    EXPECT_TRUE(component<engine::Animator>("iceDoor").getBool("isClose"));
}

TEST_F(WinPlay, TheOtherCharacterInADoorChangesNothing) {
    for (const char* d : {"diamond1", "diamond4", "diamond3", "diamond5"}) visit("ice", d);
    const glm::vec3 door = position("iceDoor");
    place("fire", {door.x - 0.55f, door.y}); // both inside the doorway, side by side
    frames(10);
    EXPECT_FALSE(openDoorIce::openIce);
    place("ice", {door.x + 0.4f, door.y});
    frames(10);
    EXPECT_TRUE(openDoorIce::openIce);
    place("fire", {2.0f, 4.1f});
    frames(5);
    EXPECT_TRUE(openDoorIce::openIce) << "the fire character leaving does not close the ice door";
    EXPECT_FALSE(OpenDoor::openFire) << "red is not done";
}

TEST_F(WinPlay, DiamondsGoOnlyToTheirCharacterAndCountOnce) {
    visit("fire", "diamond1"); // blue: not for the fire character
    EXPECT_EQ(panel().kcBl, 2);
    EXPECT_NE(engine.find("diamond1"), nullptr);
    visit("ice", "diamond2"); // red: not for the ice character
    EXPECT_EQ(panel().kcRe, 1);

    // Both characters reach a white diamond in the same step: it is taken once.
    const glm::vec3 white = position("diamond3");
    place("fire", {white.x - 0.3f, white.y});
    place("ice", {white.x + 0.3f, white.y});
    frames(3);
    EXPECT_EQ(panel().kcWh, 1);
    EXPECT_EQ(engine.find("diamond3"), nullptr);
    EXPECT_EQ(object("textWh").getComponent<engine::Text>()->text, " 1");
}

TEST_F(WinPlay, TheRecordedRunWinsTheLevel) {
    std::string error;
    auto script = engine::loadScript(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/play-win.json", error);
    ASSERT_TRUE(script) << error;
    const engine::RunResult result = engine::runScript(engine, *script);
    EXPECT_EQ(result.exitCode, engine::kRunOk) << result.message;
    EXPECT_TRUE(OpenDoor::openFire && openDoorIce::openIce);
    EXPECT_TRUE(panel().blueOK && panel().redOK && panel().whiteOK);
}

} // namespace
} // namespace game
