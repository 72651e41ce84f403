// What level play shows and plays besides its rules: bursts for pickups, doors and deaths, and
// the sounds of the swap, a door opening and a lost level.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/ParticleBurst.h"
#include "level/ExitDoor.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

int bursts(engine::Engine& engine) {
    int n = 0;
    for (const auto& o : engine.scenes().activeScene().objects()) {
        if (o->name() == "burst" && o->getComponent<engine::ParticleBurst>()) ++n;
    }
    return n;
}

class Bursts : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = false;
    }
    void visit(const std::string& who, const std::string& where) {
        const glm::vec3 p = position(where);
        place(who, {p.x, p.y});
        frames(10);
    }
};

TEST_F(Bursts, PickupsDoorsAndDeathsThrowABurstThatGoesAgain) {
    load("play/win");
    frames(10);
    EXPECT_EQ(bursts(engine), 0);
    visit("ice", "diamond1");
    EXPECT_EQ(bursts(engine), 1) << "a pickup";
    frames(60);
    EXPECT_EQ(bursts(engine), 0) << "over within a second";

    for (const char* d : {"diamond4", "diamond3", "diamond5"}) visit("ice", d); // blues and whites
    frames(60);
    visit("ice", "iceDoor");
    EXPECT_TRUE(openDoorIce::openIce);
    EXPECT_EQ(bursts(engine), 1) << "the door opening";
    frames(20);
    EXPECT_EQ(bursts(engine), 1) << "once, not every step the door stays open";

    load("play/characters");
    frames(10);
    place("fire", {position("water").x, position("water").y + 1.5f});
    frames(30);
    EXPECT_EQ(bursts(engine), 1) << "a death";
}

/// A sound device (SDL's dummy driver unless one is set), so that sounds report as playing.
engine::EngineConfig withSound() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return testing::soundConfig();
}

class Sounds : public testing::Playground {
protected:
    Sounds() : Playground(withSound()) {}
    void SetUp() override {
        Playground::SetUp();
        ASSERT_TRUE(engine.audio().hasDevice());
        InputManager::fire = false;
    }
    bool playing(const std::string& name) { return component<engine::SoundSource>(name).isPlaying(); }
};

TEST_F(Sounds, TheSwapADoorOpeningAndALostLevelAreHeard) {
    load("play/win");
    frames(5);
    EXPECT_FALSE(playing("sfxSwap"));
    key("Tab", true);
    key("Tab", false);
    frames(2);
    EXPECT_TRUE(InputManager::fire);
    EXPECT_TRUE(playing("sfxSwap"));

    InputManager::fire = true;
    for (const char* d : {"diamond2", "diamond3", "diamond5"}) { // the red and both whites
        place("fire", {position(d).x, position(d).y});
        frames(10);
    }
    EXPECT_FALSE(playing("fireDoor"));
    place("fire", {position("fireDoor").x, position("fireDoor").y});
    frames(5);
    EXPECT_TRUE(OpenDoor::openFire);
    EXPECT_TRUE(playing("fireDoor"));

    // However the level comes to it (a death with no video, a declined or closed one), the
    // game-over popup is heard as it shows.
    load("play/characters");
    frames(5);
    EXPECT_FALSE(playing("sfxLose"));
    object("popGO").setActive(true);
    frames(1);
    EXPECT_TRUE(playing("sfxLose"));
}

} // namespace
} // namespace game
