#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// The legs of the three emitters as pure functions over what each ray query meets. A query is any
// callable `std::optional<BeamHit>(glm::vec2 origin, glm::vec2 direction)`; the emitters pass the
// physics world's, the tests a table. Each trace assigns only what its frame reaches: points,
// directions and flags it does not reach keep the values they had.

/// What a ray met: where, the tag of the object met, and the object (for the hit effect).
struct BeamHit {
    glm::vec2 point{0.0f};
    std::string_view tag;
    engine::GameObject* object = nullptr;
};

/// Where a frame's beam acts: the hit whose object gets the hit effect (freeze or melt), and the
/// beam target whose flag the frame has just set (it lights up).
struct BeamEnds {
    std::optional<BeamHit> effect;
    std::optional<BeamHit> lit;
};

/// Each further leg starts this far from the previous impact point: after a box, after a mirror
/// of the four-leg emitter, after the mirror of the two-line emitter.
inline constexpr glm::vec2 kAfterBox{-0.38f, -0.38f};
inline constexpr glm::vec2 kAfterMirror{0.1f, -0.1f};
inline constexpr glm::vec2 kAfterSecondLineMirror{-0.03f, 0.03f};

/// An impact point as a line point: depth 0.
inline glm::vec3 linePoint(glm::vec2 p) { return {p.x, p.y, 0.0f}; }

// --- the four-leg emitter (`tia`): box, then up to two mirrors ---

struct TiaAims {
    glm::vec2 direction{1.0f, 0.0f}; ///< `huongChieu`
    glm::vec2 pos12{0.0f}, pos13{0.0f}, pos14{0.0f};
};

struct TiaLegs {
    std::array<glm::vec3, 5> points{}; ///< `lr`
    glm::vec2 huongChieu2{0.0f}, huongChieu3{0.0f}, huongChieu4{0.0f};
    bool move = false;
};

template <class Query>
BeamEnds traceTia(TiaLegs& s, glm::vec3 emitter, const TiaAims& aims, Query&& query) {
    auto fillFrom = [&s](std::size_t first, glm::vec2 p) {
        for (std::size_t i = first; i < s.points.size(); ++i) s.points[i] = linePoint(p);
    };
    // The end of leg 1 without a box, and of leg 4, decides the driven object's flag.
    auto decide = [&s](const BeamHit& hit) {
        s.move = hit.tag == "pos";
        return BeamEnds{hit, s.move ? std::optional<BeamHit>(hit) : std::nullopt};
    };
    s.points[0] = emitter;
    const std::optional<BeamHit> leg1 = query(glm::vec2(emitter), aims.direction);
    if (!leg1) return {};
    if (leg1->tag != "box") {
        fillFrom(1, leg1->point);
        return decide(*leg1);
    }
    s.points[1] = linePoint(leg1->point);
    const glm::vec2 start2 = leg1->point + kAfterBox;
    s.huongChieu2 = aims.pos12 - start2;
    const std::optional<BeamHit> leg2 = query(start2, s.huongChieu2);
    if (!leg2) return {};
    if (leg2->tag != "guong") {
        fillFrom(2, leg2->point); // no hit effect after a box alone
        return {};
    }
    s.points[2] = linePoint(leg2->point);
    const glm::vec2 start3 = leg2->point + kAfterMirror;
    s.huongChieu3 = aims.pos13 - start3;
    const std::optional<BeamHit> leg3 = query(start3, s.huongChieu3);
    if (!leg3) return {};
    if (leg3->tag != "guong") {
        fillFrom(3, leg3->point);
        return BeamEnds{leg3, std::nullopt};
    }
    s.points[3] = linePoint(leg3->point);
    const glm::vec2 start4 = leg3->point + kAfterMirror;
    s.huongChieu4 = aims.pos14 - start4;
    const std::optional<BeamHit> leg4 = query(start4, s.huongChieu4);
    if (!leg4) return {};
    s.points[4] = linePoint(leg4->point);
    return decide(*leg4);
}

// --- the two-line emitter (`tia2`): a first leg, and a second line after a mirror ---

struct Tia2Aims {
    glm::vec2 origin{0.0f};  ///< `pos2`
    glm::vec2 toward{0.0f};  ///< `pos1`
    glm::vec2 pos3{0.0f};
    bool hasRope3 = false;
};

struct Tia2Legs {
    std::array<glm::vec3, 2> lr{};
    std::array<glm::vec3, 2> lr2{};
    glm::vec2 pos{0.0f}, pos02{0.0f};
    bool move = false, move2 = false, move3 = false, ler2 = false;
};

template <class Query>
BeamEnds traceTia2(Tia2Legs& s, glm::vec3 emitter, const Tia2Aims& aims, Query&& query) {
    s.lr[0] = emitter;
    s.pos = aims.toward - aims.origin;
    const std::optional<BeamHit> leg1 = query(aims.origin, s.pos);
    if (!leg1) return {};
    s.lr[1] = linePoint(leg1->point);
    s.move = leg1->tag == "pos";
    BeamEnds ends;
    if (s.move) ends.lit = leg1;
    if (leg1->tag != "guong") {
        s.ler2 = false;
        return ends;
    }
    s.ler2 = true;
    const glm::vec2 start2 = leg1->point + kAfterSecondLineMirror;
    s.lr2[0] = linePoint(start2);
    s.pos02 = aims.pos3 - start2;
    const std::optional<BeamHit> leg2 = query(start2, s.pos02);
    if (!leg2) return ends;
    s.lr2[1] = linePoint(leg2->point);
    s.move2 = leg2->tag == "pos";
    s.move3 = leg2->tag == "xich" && aims.hasRope3;
    if (s.move2) ends.lit = leg2;
    return ends;
}

// --- the one-leg emitter (`tialv3`) ---

struct Tialv3Legs {
    std::array<glm::vec3, 2> lr{};
    glm::vec2 pos{0.0f};
};

template <class Query>
BeamEnds traceTialv3(Tialv3Legs& s, glm::vec3 emitter, glm::vec2 origin, glm::vec2 toward, Query&& query) {
    s.lr[0] = emitter;
    s.pos = toward - origin;
    const std::optional<BeamHit> leg = query(origin, s.pos);
    if (!leg) return {};
    s.lr[1] = linePoint(leg->point);
    return BeamEnds{leg, std::nullopt};
}

// --- what a beam does to what it ends on ---

enum class HitEffect { None, Freeze, Melt };

/// A cold beam freezes water ("watter"), a hot one melts snow ("snow"); nothing else changes.
HitEffect hitEffectFor(std::string_view tag, bool cold);

/// Applies the hit effect to the object met: sets the freezing flag of its `dongBang`, or the
/// melting flag of its `tanBang`. The component may sit on the object or on the piece it is part
/// of (a pool's bed belongs to the pool). Nothing when there is none.
void applyHitEffect(const BeamHit& hit, bool cold);

} // namespace game
