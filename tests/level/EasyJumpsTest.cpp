// The jumps the easy levels ask for forgive a late or early press: walking at full speed towards
// each hazard a character must jump, pressing jump on any frame of a stretch of at least 0.4 s
// still clears it. Catches a feel tuning (speed, jump, gravity) or a level layout that makes an
// easy jump a frame-perfect one.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

constexpr float kFloor = 3.5f;              // the easy levels' floor line
constexpr float kStand = kFloor + 0.6f;     // a character's origin standing on it
constexpr long kForgiving = 24;             // frames: 0.4 s at 60 frames a second

struct Jump {
    const char* scene;
    bool fire;       ///< the fire character jumps (else the ice character)
    float from;      ///< where it starts walking right
    float height;    ///< of what it starts on, above the floor
    float past;      ///< x it must reach alive, beyond the hazard
    float otherAt;   ///< where the other character waits, out of the way
};

class EasyJumps : public testing::Playground {
protected:
    /// Walks right from `jump.from` and taps the jump key `pressAt` frames later; true when the
    /// character gets past the hazard and is still alive a moment after.
    bool clears(const Jump& jump, long pressAt) {
        load(jump.scene);
        InputManager::fire = jump.fire;
        const std::string who = jump.fire ? "fire" : "ice";
        place(who, {jump.from, kStand + jump.height});
        place(jump.fire ? "ice" : "fire", {jump.otherAt, kStand});
        key("Right", false); // the keys stay down across loads
        frames(10);          // settle on the floor
        key("Right", true);
        for (long frame = 0; frame < 240; ++frame) {
            if (frame == pressAt) {
                key("Up", true); // a tap within one frame: held for that frame
                key("Up", false);
            }
            frames(1);
            if (!alive(jump.fire)) return false;
            if (position(who).x >= jump.past) {
                key("Right", false);
                frames(20); // landed, and not in the pool
                return alive(jump.fire);
            }
        }
        return false;
    }
    static bool alive(bool fire) { return fire ? FireController::canMove : IceController::canMove; }

    /// The longest run of press frames that clear the hazard (the sweep stops once a run long
    /// enough is over: pressing later only lands in it).
    long window(const Jump& jump, long lastPress) {
        long best = 0;
        long run = 0;
        for (long press = 0; press <= lastPress && !(run == 0 && best >= kForgiving); ++press) {
            run = clears(jump, press) ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
};

TEST_F(EasyJumps, EveryHazardJumpForgivesAtLeastFourTenthsOfASecond) {
    const Jump jumps[] = {
        {"EasyModelv1", true, 2.5f, 0.0f, 8.2f, 1.2f},    // water, three tiles
        {"EasyModelv1", false, 7.5f, 0.0f, 12.7f, 1.2f},  // fire, two tiles
        {"EasyModelv1", false, 19.5f, 0.0f, 23.7f, 1.2f}, // black, two tiles
        {"EasyModelv1", true, 19.5f, 0.0f, 23.7f, 1.2f},
        {"EasyModelv2", false, 9.5f, 0.0f, 13.2f, 1.2f},  // fire, two tiles, just off the snow
        {"EasyModelv2", true, 21.5f, 2.0f, 26.7f, 1.2f},  // water, two tiles, off the ledge
        {"EasyModelv3", true, 3.5f, 0.0f, 9.0f, 1.2f},    // black pool, onto the first plank
        {"EasyModelv3", true, 8.2f, 1.0f, 12.0f, 1.2f},   // plank to plank
        {"EasyModelv3", true, 16.0f, 0.0f, 20.7f, 1.2f},  // water
        {"EasyModelv3", false, 19.5f, 0.0f, 23.7f, 1.2f}, // fire
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(std::string(jump.scene) + (jump.fire ? " fire from " : " ice from ") + std::to_string(jump.from));
        EXPECT_GE(window(jump, 90), kForgiving);
    }
}

} // namespace
} // namespace game
