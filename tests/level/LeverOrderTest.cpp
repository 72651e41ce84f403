// lv16's two cells open by one beam that runs as far as two levers let it: each lever stands its
// mirror in the beam while upright. Tipped in order (the ice cell's lever, then the fire cell's),
// both cells end open; the other way round only the ice cell opens, until the fire character sets
// its lever upright and tips it again. Played on the level itself, the characters walking into the
// levers, so a layout that breaks the order (a mirror that misses the beam or never leaves it, a
// target off its line, gates swapped) fails here, also where the recorded win still plays through.

#include <string>

#include <gtest/gtest.h>

#include "level/InputManager.h"
#include "mechanisms/gatCan.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

constexpr float kOnFloorLine = 3.5f + 0.6f;         // a character's origin on the floor line
constexpr float kClosed = 3.5f + 1.0f;        // a gate's centre across its doorway
constexpr float kOpen = 3.5f + 3.0f;          // and raised under its cell's slot
constexpr float kIceLever = 5.0f, kFireLever = 59.0f;
constexpr long kSettle = 420;                 // frames for the mirrors to turn and a gate to travel

class LeverOrder : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        load("lv16");
    }

    bool on(const std::string& lever) {
        return object(lever).transform().find("handle")->gameObject().getComponent<gatCan>()->on();
    }

    /// Steers one character from `from` into its lever until the lever reads `wanted`; walking
    /// left into it tips it on, right sets it upright again.
    void walkInto(bool fire, float from, bool wanted) {
        const std::string lever = fire ? "fireLever" : "iceLever";
        InputManager::fire = fire;
        place(fire ? "fire" : "ice", {from, kOnFloorLine});
        frames(10);
        const char* way = wanted ? "Left" : "Right";
        key(way, true);
        EXPECT_TRUE(framesUntil(240, [&] { return on(lever) == wanted; })) << lever << " never turned";
        key(way, false);
        frames(1);
    }

    /// Where both gates are once the mirrors have turned and the gates travelled.
    void expectGates(float ice, float fire, const char* why) {
        frames(kSettle);
        EXPECT_NEAR(position("iceGate").y, ice, 1e-3f) << why;
        EXPECT_NEAR(position("fireGate").y, fire, 1e-3f) << why;
    }
};

TEST_F(LeverOrder, TippedInOrderTheLeversOpenBothCells) {
    walkInto(false, kIceLever + 1.5f, true);
    expectGates(kClosed, kOpen, "the ice lever lets the beam on to the fire cell's target");
    walkInto(true, kFireLever + 1.5f, true);
    expectGates(kOpen, kOpen, "the fire lever lets it on to the end; nothing caught it to shut the fire cell");
}

TEST_F(LeverOrder, TheOtherWayRoundShutsTheFireCellUntilItsLeverIsSetBackAndTippedAgain) {
    walkInto(true, kFireLever + 1.5f, true);
    expectGates(kClosed, kClosed, "the ice lever's mirror still catches the beam");
    walkInto(false, kIceLever + 1.5f, true);
    expectGates(kOpen, kClosed, "the beam runs past the fire cell's target to the end");
    walkInto(true, kFireLever - 1.5f, false);
    expectGates(kClosed, kOpen, "set upright, the fire lever's mirror catches the beam");
    walkInto(true, kFireLever + 1.5f, true);
    expectGates(kOpen, kOpen, "tipped again, the beam runs on to the end");
}

} // namespace
} // namespace game
