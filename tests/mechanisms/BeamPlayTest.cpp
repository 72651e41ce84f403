// The beams on their playgrounds: what the characters, the physics and the frames decide.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "level/InputManager.h"
#include "mechanisms/TiaController.h"
#include "mechanisms/gatCan.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

class BeamPlay : public testing::Playground {
protected:
    void start(const std::string& scene) {
        InputManager::fire = false; // the ice character has the controls
        load(scene);
    }
    float y(const std::string& name) { return position(name).y; }
    float angle(const std::string& name) { return object(name).transform().rotationZDegrees(); }
};

TEST_F(BeamPlay, ABeamThatReachedItsTargetByFourLegsKeepsMoveWhenAMirrorTurnsAway) {
    start("play/beam-controller");
    const tia& beam = component<tia>("emitter");
    EXPECT_TRUE(framesUntil(5, [&] { return beam.legs.move; })) << "box, two mirrors, target";
    frames(240);
    EXPECT_NEAR(y("gate"), y("gateOpen"), 1e-4f);

    // The ice character pushes the beam controller three units along its rail: the second mirror
    // lies down, and the third leg runs under it to the wall.
    hold("btnD");
    const bool pushed = framesUntil(600, [this] { return object("block").transform().localPosition().x >= 3.0f; });
    lift("btnD");
    ASSERT_TRUE(pushed) << "the block is at " << object("block").transform().localPosition().x;
    frames(240);
    EXPECT_NEAR(component<TiaController>("block").x, 90.0f, 3.0f);
    EXPECT_GT(angle("mirror2"), 75.0f);
    EXPECT_NEAR(beam.legs.points[3].x, 1.0f, 1e-3f) << "the beam now ends on the left wall after its third leg";
    EXPECT_TRUE(beam.legs.move) << "ending after the third leg leaves move as it was";
    EXPECT_NEAR(y("gate"), y("gateOpen"), 1e-4f);

    // The block stays where it was pushed, and a shove soon dies out on the rail.
    const float at = object("block").transform().localPosition().x;
    frames(120);
    EXPECT_NEAR(object("block").transform().localPosition().x, at, 0.01f);
    hold("btnA"); // the ice character steps back out of the way
    frames(40);
    lift("btnA");
    frames(2);
    component<engine::Rigidbody2D>("block").setVelocity({-2.0f, 0.0f});
    frames(60);
    EXPECT_GT(object("block").transform().localPosition().x, at - 0.5f);
    EXPECT_LT(object("block").transform().localPosition().x, at - 0.05f) << "it did slide";

    // Only a first leg ending elsewhere sends the gate back: the box taken out of the beam.
    engine.scenes().activeScene().destroy(object("box"));
    frames(2);
    EXPECT_FALSE(beam.legs.move);
    frames(240);
    EXPECT_NEAR(y("gate"), y("gateClosed"), 1e-4f);
}

TEST_F(BeamPlay, TheSecondLineFollowsThePreviousFrameAndTheChainKeepsItsGateHeading) {
    start("play/beam-chain");
    const tia2& beam = component<tia2>("emitter");
    auto& second = component<engine::LineRenderer>("secondLine");
    frames(2);
    EXPECT_TRUE(beam.legs.ler2);
    EXPECT_TRUE(beam.legs.move3) << "the second line ends on the chain";
    EXPECT_TRUE(second.enabled());
    frames(120);
    const float rising = y("gate");
    EXPECT_GT(rising, y("gateClosed") + 1.5f);

    // The ice character walks into the first leg: it ends on the character now.
    hold("btnD");
    ASSERT_TRUE(framesUntil(300, [&] { return !beam.legs.ler2; }));
    EXPECT_TRUE(second.enabled()) << "hidden only from the next frame";
    frames(1);
    lift("btnD");
    EXPECT_FALSE(second.enabled());
    EXPECT_TRUE(beam.legs.move3) << "the chain's flag is kept";
    frames(120);
    EXPECT_NEAR(y("gate"), y("gateOpen"), 1e-4f) << "and its gate goes on to its on point";
}

TEST_F(BeamPlay, ALeverTurnsTwoMirrorsAndSoSwitchesWhichGateTheBeamOpens) {
    start("play/lever-mirrors");
    const tia2& beam = component<tia2>("emitter");
    frames(180);
    EXPECT_FALSE(component<gatCan>("handle").on());
    EXPECT_NEAR(angle("mirrorA"), 90.0f, 0.01f);
    EXPECT_NEAR(angle("mirrorB"), 90.0f, 0.01f);
    EXPECT_TRUE(beam.legs.move) << "over the flat mirror to the target";
    EXPECT_NEAR(y("leftGate"), y("leftGateOpen"), 1e-4f);

    hold("btnA"); // the ice character tips the lever counter-clockwise: on
    ASSERT_TRUE(framesUntil(240, [this] { return component<gatCan>("handle").on() && angle("handle") > 25.0f; }));
    lift("btnA");
    frames(600);
    EXPECT_NEAR(angle("mirrorA"), 0.0f, 1.0f);
    EXPECT_NEAR(angle("mirrorB"), -90.0f, 2.0f);
    EXPECT_TRUE(beam.legs.ler2) << "the upright mirror catches the beam";
    EXPECT_TRUE(beam.legs.move3);
    EXPECT_FALSE(beam.legs.move);
    EXPECT_NEAR(y("rightGate"), y("rightGateOpen"), 1e-4f);
    EXPECT_NEAR(y("leftGate"), y("leftGateClosed"), 1e-4f);
}

} // namespace
} // namespace game
