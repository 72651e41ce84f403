/*
 * Tests a particle burst first as plain functions and then as a component in a running scene.
 * emitBurst turns settings, a seed and an origin into particles, stepParticles moves them and
 * drops the expired ones, and particleSize and particleColor derive their looks from age and life.
 * The last test drives the same through engine frames, where game time decides when the burst ends
 * and its object goes.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

// Round numbers make the limits easy to derive: a spread of 60 around 90 degrees gives 60 to 120,
// and the jitter keeps starting points within 0.5 of the origin.
BurstSettings fan() {
    BurstSettings s;
    s.count = 200;
    s.speed = 4.0f;
    s.direction = 90.0f;
    s.spread = 60.0f;
    s.life = 1.0f;
    s.jitter = 0.5f;
    s.seed = 42;
    return s;
}

TEST(ParticleBurstTest, ABurstIsThrownWithinItsSettingsAndTheSameSeedGivesTheSameOne) {
    const BurstSettings s = fan();
    const std::vector<Particle> a = emitBurst(s, {3.0f, 1.0f});
    ASSERT_EQ(a.size(), 200u);
    for (const Particle& p : a) {
        const float speed = std::hypot(p.velocity.x, p.velocity.y);
        // Speeds run from half the setting to all of it, 2 to 4, and lives below from 0.6 of the
        // setting to all of it; the small margins absorb float rounding.
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 4.0f + 1e-4f);
        const float degrees = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / 3.14159265f;
        EXPECT_GE(degrees, 60.0f - 1e-3f);
        EXPECT_LE(degrees, 120.0f + 1e-3f);
        EXPECT_GE(p.life, 0.6f - 1e-5f);
        EXPECT_LE(p.life, 1.0f);
        EXPECT_LE(std::hypot(p.position.x - 3.0f, p.position.y - 1.0f), 0.5f + 1e-4f);
        EXPECT_EQ(p.age, 0.0f);
    }
    const std::vector<Particle> again = emitBurst(s, {3.0f, 1.0f});
    BurstSettings other = s;
    other.seed = 43;
    const std::vector<Particle> different = emitBurst(other, {3.0f, 1.0f});
    EXPECT_EQ(again[17].velocity, a[17].velocity);
    EXPECT_NE(different[17].velocity, a[17].velocity);
    // Spread over the whole fan and the whole range of speeds and lives, not bunched.
    float lowest = 180.0f, highest = 0.0f, slowest = 10.0f, fastest = 0.0f, shortest = 2.0f, longest = 0.0f;
    // The trackers start beyond what a particle can have, so the first one replaces them all.
    for (const Particle& p : a) {
        const float degrees = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / 3.14159265f;
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
        slowest = std::min(slowest, std::hypot(p.velocity.x, p.velocity.y));
        fastest = std::max(fastest, std::hypot(p.velocity.x, p.velocity.y));
        shortest = std::min(shortest, p.life);
        longest = std::max(longest, p.life);
    }
    EXPECT_LT(lowest, 65.0f);
    EXPECT_GT(highest, 115.0f);
    EXPECT_LT(slowest, 2.3f);
    EXPECT_GT(fastest, 3.7f);
    EXPECT_LT(shortest, 0.7f);
    EXPECT_GT(longest, 0.9f);
}

TEST(ParticleBurstTest, ParticlesFlyFallSlowDownAndExpire) {
    BurstSettings s;
    s.gravity = -10.0f;
    s.drag = 0.5f;
    // Position, velocity, age, life: the first flies to the right and lives 0.5 s, the second
    // rests and lives 0.25 s.
    std::vector<Particle> ps{{{0.0f, 0.0f}, {2.0f, 0.0f}, 0.0f, 0.5f}, {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.25f}};
    EXPECT_TRUE(stepParticles(ps, s, 0.1f));
    ASSERT_EQ(ps.size(), 2u);
    // Drag takes 0.5 * 0.1 = 5 % off the speed, so 2 becomes 1.9. Gravity then adds -10 * 0.1 =
    // -1, which drag doesn't touch in this step.
    EXPECT_FLOAT_EQ(ps[0].velocity.x, 2.0f * 0.95f) << "drag first";
    EXPECT_FLOAT_EQ(ps[0].velocity.y, -1.0f) << "then gravity";
    // Moved with the new velocity: 1.9 * 0.1 = 0.19, where the old one would give 0.2.
    EXPECT_FLOAT_EQ(ps[0].position.x, 0.19f);
    EXPECT_FLOAT_EQ(ps[0].position.y, -0.1f);
    EXPECT_TRUE(stepParticles(ps, s, 0.2f));
    ASSERT_EQ(ps.size(), 1u) << "the short-lived one is gone at its life's end";
    EXPECT_FLOAT_EQ(ps[0].life, 0.5f);
    // Ages add up to 0.1 + 0.2 + 0.2 = 0.5, exactly the life of the last particle: reaching it is
    // enough to expire. The result tells whether any are left.
    EXPECT_FALSE(stepParticles(ps, s, 0.2f));
    EXPECT_TRUE(ps.empty());
}

TEST(ParticleBurstTest, SizeAndColourBlendOverALife) {
    BurstSettings s;
    s.startSize = 0.4f;
    s.endSize = 0.0f;
    s.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    s.endColor = {0.0f, 0.5f, 1.0f, 0.0f};
    const Particle young{{0, 0}, {0, 0}, 0.0f, 2.0f};
    const Particle half{{0, 0}, {0, 0}, 1.0f, 2.0f};
    // Age 3 of a life of 2 would be 1.5 of the way and a size of -0.2; the share has to stop at 1.
    const Particle old{{0, 0}, {0, 0}, 3.0f, 2.0f};
    EXPECT_FLOAT_EQ(particleSize(young, s), 0.4f);
    EXPECT_FLOAT_EQ(particleSize(half, s), 0.2f);
    EXPECT_FLOAT_EQ(particleSize(old, s), 0.0f) << "held at the end";
    EXPECT_EQ(particleColor(half, s), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
}

class ParticleBurstPlay : public testing_support::EngineTest {};

TEST_F(ParticleBurstPlay, ABurstRunsInGameTimeAndTakesItsObjectAwayWhenDone) {
    GameObject& o = scene().createObject("burst");
    o.transform().setPosition({2.0f, 5.0f, 0.0f});
    auto& burst = o.addComponent<ParticleBurst>();
    burst.settings.count = 8;
    burst.settings.life = 0.5f;
    burst.sprite = "nothing.svg";
    engine.frame(1.0f / 60.0f);
    ASSERT_EQ(burst.particles().size(), 8u);
    EXPECT_NEAR(burst.particles()[0].position.y, 5.0f, 0.2f) << "thrown from its object";
    engine.time().setTimeScale(0.0f);
    // Two seconds of frames, four times the particles' life, but at time scale 0 none of it
    // counts.
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);
    ASSERT_NE(scene().find("burst"), nullptr) << "paused with the game";
    engine.time().setTimeScale(1.0f);
    // 40 frames are about 0.67 s, past the life of 0.5 s. Afterwards the object is looked up by
    // name, since `o` and `burst` may no longer refer to anything.
    for (int i = 0; i < 40; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_EQ(scene().find("burst"), nullptr);
}

} // namespace
} // namespace engine
