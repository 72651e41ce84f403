// The beams' leg sequences as tables over what each ray meets.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mechanisms/BeamLegs.h"
#include "mechanisms/gatCan.h"
#include "mechanisms/Motion.h"

namespace game {
namespace {

/// A ray query that answers from a script, one answer per call, and records what it was asked.
struct ScriptedRays {
    struct Call {
        glm::vec2 origin, direction;
    };
    // One entry per leg in firing order; std::nullopt stands for a ray that meets nothing.
    std::vector<std::optional<BeamHit>> answers;
    std::vector<Call> calls;

    std::optional<BeamHit> operator()(glm::vec2 origin, glm::vec2 direction) {
        calls.push_back({origin, direction});
        // The call is recorded first, so its index picks the answer. A trace that fires more rays
        // than were scripted gets "nothing met" for the extra ones, and they show up in
        // calls.size().
        const std::size_t i = calls.size() - 1;
        return i < answers.size() ? answers[i] : std::nullopt;
    }
};

/// The impact point of the n-th leg in these tables.
glm::vec2 impact(int leg) { return {static_cast<float>(leg), static_cast<float>(leg % 2 == 0 ? leg : 0)}; }

/// Answers for a run of legs: a tag met at impact(n), or "" for nothing met.
std::vector<std::optional<BeamHit>> legsMeeting(std::initializer_list<const char*> tags) {
    std::vector<std::optional<BeamHit>> out;
    // Legs count from 1, which leaves 0 free to mean the emitter or no effect in the tables. The
    // impacts are (1,0), (2,2), (3,0) and (4,4), all different, so a point can be traced to one
    // leg.
    int leg = 1;
    for (const char* tag : tags) {
        if (std::string(tag).empty()) {
            out.push_back(std::nullopt);
        } else {
            out.push_back(BeamHit{impact(leg), tag, nullptr});
        }
        // A miss also uses up a number, so each tag's impact follows from its place in the list.
        ++leg;
    }
    return out;
}

// A value that no impact or emitter in these tables has, so a point still holding it was not
// written by the trace.
constexpr glm::vec3 kUntouched{99.0f, 99.0f, 99.0f};

void expectPoint(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(TiaLegs, WhatEachRayMeetsDecidesThePointsTheHitEffectAndMove) {
    struct Case {
        const char* what;
        // Refers to an array that lives as long as the table does; a Case copied somewhere
        // longer-lived would be left with a dangling list.
        std::initializer_list<const char*> met;
        // Chosen so that a write shows: cases ending on a target start false, all others true.
        // Where moveBefore equals moveAfter, the trace has to leave move alone.
        bool moveBefore;
        std::array<int, 5> pointLeg; ///< per line point: the leg whose impact it shows, -1 untouched, 0 the emitter
        int effectLeg;               ///< the leg whose end gets the hit effect, or 0
        bool moveAfter;
        // Expected only where the beam turns move on: a target met by the first or the fourth leg,
        // not by the second or third.
        bool lit;
    } cases[] = {
        {"nothing met: the frame stops", {""}, true, {0, -1, -1, -1, -1}, 0, true, false},
        {"a beam target straight on", {"pos"}, false, {0, 1, 1, 1, 1}, 1, true, true},
        {"water straight on: move goes off", {"watter"}, true, {0, 1, 1, 1, 1}, 1, false, false},
        {"a mirror straight on ends the beam", {"guong"}, true, {0, 1, 1, 1, 1}, 1, false, false},
        {"a box, then nothing", {"box", ""}, true, {0, 1, -1, -1, -1}, 0, true, false},
        {"a box, then a target: no effect, move kept", {"box", "pos"}, false, {0, 1, 2, 2, 2}, 0, false, false},
        {"a box, then water: no effect", {"box", "watter"}, true, {0, 1, 2, 2, 2}, 0, true, false},
        {"a box met by a later leg is an ordinary end", {"box", "box"}, true, {0, 1, 2, 2, 2}, 0, true, false},
        {"box, mirror, nothing", {"box", "guong", ""}, true, {0, 1, 2, -1, -1}, 0, true, false},
        {"box, mirror, water: effect, move kept", {"box", "guong", "watter"}, true, {0, 1, 2, 3, 3}, 3, true, false},
        {"box, mirror, target: move kept", {"box", "guong", "pos"}, false, {0, 1, 2, 3, 3}, 3, false, false},
        {"box, two mirrors, nothing", {"box", "guong", "guong", ""}, true, {0, 1, 2, 3, -1}, 0, true, false},
        {"box, two mirrors, a target", {"box", "guong", "guong", "pos"}, false, {0, 1, 2, 3, 4}, 4, true, true},
        {"box, two mirrors, a wall", {"box", "guong", "guong", "Untagged"}, true, {0, 1, 2, 3, 4}, 4, false, false},
        {"box, three mirrors: the third ends it", {"box", "guong", "guong", "guong"}, true, {0, 1, 2, 3, 4}, 4, false,
         false},
    };
    // The first line point must equal this in all three components, so the depth of -1 has to
    // survive the trace.
    const glm::vec3 emitter{0.5f, 0.25f, -1.0f};
    // The first pair is the direction of leg one; the other three are points that legs two to four
    // aim at.
    const TiaAims aims{{1.0f, 0.0f}, {10.0f, 10.0f}, {20.0f, 0.0f}, {30.0f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TiaLegs legs;
        // Prefilled because a miss leaves the remaining points as they were, while a hit that ends
        // the beam is copied into all of them: box then nothing gives legs 0, 1, -1, -1, -1, but
        // box then target gives 0, 1, 2, 2, 2.
        legs.points.fill(kUntouched);
        legs.move = c.moveBefore;
        ScriptedRays rays{legsMeeting(c.met), {}};
        const BeamEnds ends = traceTia(legs, emitter, aims, rays);

        EXPECT_EQ(rays.calls.size(), c.met.size()) << "one ray per leg, at most four";
        for (std::size_t i = 0; i < 5; ++i) {
            const int leg = c.pointLeg[i];
            expectPoint(legs.points[i], leg < 0 ? kUntouched : leg == 0 ? emitter : linePoint(impact(leg)));
        }
        // Fatal on a mismatch, since the effect leg is used next. Beams that end on their second
        // leg report no effect, whatever they meet there.
        ASSERT_EQ(ends.effect.has_value(), c.effectLeg != 0);
        if (ends.effect) {
            EXPECT_EQ(ends.effect->point, impact(c.effectLeg));
        }
        EXPECT_EQ(legs.move, c.moveAfter);
        EXPECT_EQ(ends.lit.has_value(), c.lit);
    }
}

// A box, two mirrors and a target make the trace use all four legs, so every start offset and aim
// can be checked.
TEST(TiaLegs, EachLegStartsOffTheLastImpactAndAimsAtItsPoint) {
    const TiaAims aims{{0.0f, -1.0f}, {10.0f, 10.0f}, {20.0f, 0.0f}, {30.0f, 10.0f}};
    TiaLegs legs;
    ScriptedRays rays{legsMeeting({"box", "guong", "guong", "pos"}), {}};
    traceTia(legs, {3.0f, 4.0f, 0.0f}, aims, rays);
    // Must stop here on a mismatch, as the lines below index calls 0 to 3.
    ASSERT_EQ(rays.calls.size(), 4u);
    EXPECT_EQ(rays.calls[0].origin, glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(rays.calls[0].direction, glm::vec2(0.0f, -1.0f));
    // Leg two starts at (1,0) + (-0.38,-0.38) = (0.62,-0.38), so its direction to (10,10) is
    // (9.38,10.38). The two later legs use the offset (0.1,-0.1) instead.
    const glm::vec2 start2 = impact(1) + glm::vec2(-0.38f, -0.38f);
    const glm::vec2 start3 = impact(2) + glm::vec2(0.1f, -0.1f);
    const glm::vec2 start4 = impact(3) + glm::vec2(0.1f, -0.1f);
    EXPECT_EQ(rays.calls[1].origin, start2);
    EXPECT_EQ(rays.calls[2].origin, start3);
    EXPECT_EQ(rays.calls[3].origin, start4);
    // These comparisons are exact, so the offset is added to the impact before the aim is taken;
    // grouping the sum differently could round differently. The directions are plain differences,
    // not normalised.
    EXPECT_EQ(legs.huongChieu2, aims.pos12 - start2);
    EXPECT_EQ(legs.huongChieu3, aims.pos13 - start3);
    EXPECT_EQ(legs.huongChieu4, aims.pos14 - start4);
    EXPECT_EQ(rays.calls[3].direction, legs.huongChieu4);
}

TEST(Tia2Legs, TheFirstLegSwitchesRopeAndTheSecondRope2OrRope3) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> met;
        // Decides whether a chain can turn move3 on: the same mirror and chain leave it true with
        // Rope3 and false without.
        bool hasRope3;
        bool move, move2, move3, ler2; ///< after, each starting true
        // False when the second ray meets nothing or is not fired; the second line's end then
        // keeps its old value.
        bool secondLineDrawn;
    } cases[] = {
        {"nothing met: every flag kept", {""}, true, true, true, true, true, false},
        {"a target", {"pos"}, true, true, true, true, false, false},
        {"a wall: move and ler2 off, the others kept", {"Untagged"}, true, false, true, true, false, false},
        {"a mirror, then nothing", {"guong", ""}, true, false, true, true, true, false},
        {"a mirror, then a target", {"guong", "pos"}, true, false, true, false, true, true},
        {"a mirror, then a chain", {"guong", "xich"}, true, false, false, true, true, true},
        {"a chain without Rope3", {"guong", "xich"}, false, false, false, false, true, true},
        {"a mirror, then a wall", {"guong", "Untagged"}, true, false, false, false, true, true},
    };
    const Tia2Aims base{{0.0f, 0.0f}, {2.0f, 0.0f}, {5.0f, 5.0f}, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tia2Legs legs;
        legs.move = legs.move2 = legs.move3 = legs.ler2 = true;
        legs.lr2.fill(kUntouched);
        Tia2Aims aims = base;
        aims.hasRope3 = c.hasRope3;
        ScriptedRays rays{legsMeeting(c.met), {}};
        traceTia2(legs, {0.0f, 1.0f, 2.0f}, aims, rays);
        EXPECT_EQ(rays.calls.size(), c.met.size());
        // The ray leaves from the aims' origin (0,0), while the drawn line starts at the emitter's
        // own position (0,1,2). The two are separate inputs.
        EXPECT_EQ(rays.calls[0].origin, aims.origin);
        EXPECT_EQ(legs.pos, glm::vec2(2.0f, 0.0f));
        EXPECT_EQ(std::tie(legs.move, legs.move2, legs.move3, legs.ler2), std::tie(c.move, c.move2, c.move3, c.ler2));
        expectPoint(legs.lr[0], {0.0f, 1.0f, 2.0f});
        // Only a mirror on the first leg leads to a second ray. It starts at (1,0) + (-0.03,0.03)
        // = (0.97,0.03), and the second line is drawn from that shifted start, not from the
        // impact.
        if (c.met.size() == 2) {
            const glm::vec2 start2 = impact(1) + glm::vec2(-0.03f, 0.03f);
            EXPECT_EQ(rays.calls[1].origin, start2);
            EXPECT_EQ(legs.pos02, aims.pos3 - start2);
            expectPoint(legs.lr2[0], linePoint(start2));
        }
        expectPoint(legs.lr2[1], c.secondLineDrawn ? linePoint(impact(2)) : kUntouched);
    }
}

// The effect depends on the exact tag and on the beam's sort: "Watter" with a capital gives none,
// and neither does a cold beam on snow or a hot one on water.
TEST(BeamEffects, ColdFreezesWaterHotMeltsSnowAndNothingElseChanges) {
    struct Case {
        const char* tag;
        bool cold;
        HitEffect effect;
    } cases[] = {
        {"watter", true, HitEffect::Freeze}, {"watter", false, HitEffect::None}, {"snow", false, HitEffect::Melt},
        {"snow", true, HitEffect::None},     {"Watter", true, HitEffect::None},  {"freeze", false, HitEffect::None},
        {"pos", true, HitEffect::None},
    };
    for (const Case& c : cases) EXPECT_EQ(hitEffectFor(c.tag, c.cold), c.effect) << c.tag << " cold=" << c.cold;

    // The one-leg emitter ends where its single ray does, and that end gets the effect.
    Tialv3Legs legs;
    legs.lr.fill(kUntouched);
    ScriptedRays rays{legsMeeting({"watter"}), {}};
    const BeamEnds ends = traceTialv3(legs, {1, 1, 1}, {0, 0}, {0, -3}, rays);
    EXPECT_EQ(legs.pos, glm::vec2(0, -3));
    expectPoint(legs.lr[1], linePoint(impact(1)));
    ASSERT_TRUE(ends.effect);
    EXPECT_EQ(ends.effect->tag, "watter");
}

// The boundary is strict: level counts as off, and 0.01 degrees is already on.
TEST(LeverSide, OnOnlyWhileTurnedCounterClockwise) {
    struct Case {
        float degrees;
        bool on;
    } cases[] = {{0.0f, false}, {0.01f, true}, {-0.01f, false}, {35.0f, true}, {-35.0f, false}, {179.0f, true},
                 {-179.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(leverIsOn(turnAboutDepth(c.degrees)), c.on) << c.degrees;
    // Both mirrors share 90 degrees while the lever is off; switching on takes guong to 0 and
    // guong2 to -90.
    EXPECT_EQ(leverMirrorAngles(false).guong, 90.0f);
    EXPECT_EQ(leverMirrorAngles(false).guong2, 90.0f);
    EXPECT_EQ(leverMirrorAngles(true).guong, 0.0f);
    EXPECT_EQ(leverMirrorAngles(true).guong2, -90.0f);
}

} // namespace
} // namespace game
