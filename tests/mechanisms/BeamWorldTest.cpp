// The emitters in small hand-built worlds: what they drive and where their points stay.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "mechanisms/tialv3.h"
#include "tests/support/HeadlessEngine.h"

namespace game {
namespace {

// Each test places its objects and wires the emitter's references before the first call to
// frames(), then checks world positions after a fixed number of frames.
class BeamWorld : public ::testing::Test {
protected:
    BeamWorld() { engine.log().setEchoToStderr(false); }

    // The position is set after parenting and in world space, so p is where the object stands, not
    // an offset from its parent.
    engine::GameObject& at(const std::string& name, glm::vec2 p, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.createObject(name, parent ? &parent->transform() : nullptr);
        o.transform().setPosition({p.x, p.y, 0.0f});
        return o;
    }
    engine::GameObject& area(const std::string& name, glm::vec2 p, glm::vec2 size, const char* tag) {
        engine::GameObject& o = at(name, p);
        o.setTag(tag);
        auto& box = o.addComponent<engine::BoxCollider2D>();
        box.setSize(size);
        box.setTrigger(true);
        return o;
    }
    template <class Emitter>
    Emitter& emitter(glm::vec2 p) {
        engine::GameObject& o = at("emitter", p);
        o.addComponent<engine::LineRenderer>();
        return o.addComponent<Emitter>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    static glm::vec3 where(const engine::GameObject& o) { return o.transform().position(); }

    // Must stay declared before scene, which is bound to this engine's active scene during
    // construction.
    engine::Engine engine{testing::headlessConfig()};
    engine::Scene& scene = engine.scenes().activeScene();
};

TEST_F(BeamWorld, TheSecondLegDrivesRope2ToItsReversedPairAndThePointsStayInTheWorld) {
    auto& beam = emitter<tia2>({0, 0});
    beam.pos2 = at("from", {0, 0}).ref();
    beam.pos1 = at("toward", {1, 0}).ref();
    // The first leg runs right and meets the mirror's left face at x = 4 - 0.25 / 2 = 3.875; from
    // there the second leg aims up and left at (0,4), where the target sits.
    area("mirror", {4, 0}, {0.25f, 1.0f}, "guong");
    area("target", {0, 4}, {0.5f, 0.5f}, "pos");
    beam.pos3 = at("aim", {0, 4}).ref();
    engine::GameObject& lift = at("lift", {10, 0});
    beam.Rope2 = lift.ref();
    beam.posR3 = at("liftOn", {10, 1}, &lift).ref(); // placed under the lift: detached at start
    beam.posR4 = at("liftOff", {10, 0}, &lift).ref();
    // Placed well off the lift's path, so driving Rope2 by the wrong pair would show in x.
    beam.posR1 = at("unused", {20, 0}).ref();

    frames(2);
    ASSERT_TRUE(beam.legs.ler2);
    ASSERT_TRUE(beam.legs.move2) << "the second leg ends on the target";
    frames(90);
    // If posR3 were still a child, it would rise with the lift and stay one unit ahead for good.
    // The exact comparison also needs the motion to finish on the point itself.
    EXPECT_EQ(where(lift), glm::vec3(10, 1, 0)) << "on to posR3, which stayed where it was placed";
}

TEST_F(BeamWorld, TheFourLegEmittersPointsStayPutWhileItsObjectMoves) {
    auto& beam = emitter<tia>({0, 0});
    // The first leg meets the target directly, which is enough to turn move on without a box or
    // mirrors.
    area("target", {4, 0}, {0.5f, 0.5f}, "pos");
    engine::GameObject& gate = at("gate", {0, -3});
    beam.Rope = gate.ref();
    // Both points start as children of the gate they steer, so the gate can only arrive at (0,-1)
    // if they stop following it.
    beam.pos1 = at("closed", {0, -3}, &gate).ref();
    beam.pos2 = at("open", {0, -1}, &gate).ref();
    frames(150);
    EXPECT_TRUE(beam.legs.move);
    EXPECT_EQ(where(gate), glm::vec3(0, -1, 0));
}

TEST_F(BeamWorld, AColdBeamOnAPoolsBedFreezesThePool) {
    engine::GameObject& pool = area("pool", {0, 0}, {4, 0.5f}, "watter");
    // The bed fills y from -0.75 to -0.25, just below the water's area, so a ray at y = -0.5
    // passes under the water and meets the bed's side at x = 2.
    engine::GameObject& bed = at("bed", {0, -0.5f}, &pool);
    // The bed has the water tag but no dongBang of its own; the freeze has to reach the one on its
    // parent.
    bed.setTag("watter");
    bed.addComponent<engine::BoxCollider2D>().setSize({4, 0.5f});
    auto& freeze = pool.addComponent<dongBang>();
    engine::GameObject& ice = at("ice", {0, 0});
    // Growth is 0.02 a frame, so from 0.1 the freeze is still running after the two frames below.
    ice.transform().setLocalScale({0.1f, 1.0f, 1.0f});
    // Hidden at first, so finding it active later shows that the freeze switched it on.
    ice.setActive(false);
    freeze.snow = ice.ref();
    auto& beam = emitter<tialv3>({3, 0.2f}); // from the side, under the water: onto the bed
    beam.pos2 = at("from", {3, -0.5f}).ref();
    beam.pos1 = at("toward", {2, -0.5f}).ref();
    frames(2);
    EXPECT_NEAR(beam.legs.lr[1].x, 2.0f, 1e-4f) << "it ends on the bed";
    EXPECT_TRUE(freeze.dongbang);
    EXPECT_TRUE(ice.activeSelf()) << "and it is under way";
}

} // namespace
} // namespace game
