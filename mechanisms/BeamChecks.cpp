/*
 * Checks a scene's beam setup without running it and adds messages for broken rules to the problem
 * list. checkBeams() gathers the movers and mirrors, then goes through the emitters, testing their
 * origins and second lines and collecting fixed lines on the way. checkReach() follows those lines
 * at the end. A line passes through what Movers says can move and stops at the first collider that
 * cannot, so the code relies on ray hits coming nearest first.
 */
#include "mechanisms/BeamChecks.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/ShapeQuery.h"
#include "engine/scenes/SceneChecker.h"
#include "mechanisms/BeamRay.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/gatCan.h"
#include "mechanisms/tanBang.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "mechanisms/tialv3.h"

namespace game {

namespace {

using Problems = std::vector<std::string>;

/// "layer/piece/part": where an object sits in the scene, for messages.
std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return "'" + path + "'";
}

/// The piece a part belongs to: a pool's bed is part of the pool, which carries the same tag.
const engine::GameObject& pieceOf(const engine::GameObject& part) {
    const engine::GameObject* piece = &part;
    // The climb ends at the first parent with a different tag, so a bed tagged "watter" yields its
    // pool but not the layer that holds the pool.
    while (const engine::Transform* up = piece->transform().parent()) {
        if (up->gameObject().tag() != part.tag()) break;
        piece = &up->gameObject();
    }
    return *piece;
}

// The search starts at the object itself, so a component on a pool's root also counts for a hit on
// its bed.
template <class T>
bool onObjectOrAbove(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().getComponent<T>()) return true;
    }
    return false;
}

template <class T>
std::vector<const T*> all(const engine::Scene& scene) {
    std::vector<const T*> out;
    for (const auto& object : scene.objects()) {
        for (const T* c : object->getComponents<T>()) out.push_back(c);
    }
    return out;
}

/// What the beams' world holds that can get out of a beam's way.
struct Movers {
    // Objects that emitters and levers refer to through their Rope fields. Unset references are
    // left out, so the set holds no null.
    std::set<const engine::GameObject*> driven;

    explicit Movers(const engine::Scene& scene) {
        auto add = [this](const engine::Ref<engine::GameObject>& ref) {
            if (const engine::GameObject* o = ref.get()) driven.insert(o);
        };
        for (const tia* e : all<tia>(scene)) add(e->Rope);
        for (const tia2* e : all<tia2>(scene)) {
            add(e->Rope);
            add(e->Rope2);
            add(e->Rope3);
        }
        for (const gatCan* lever : all<gatCan>(scene)) add(lever->Rope);
    }

    // A child moves along with its parents, so a driven object or a body anywhere above is enough.
    // Mirrors count by their tag alone.
    bool canMove(const engine::GameObject& object) const {
        if (object.compareTag("guong")) return true;
        for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
            const engine::GameObject& o = t->gameObject();
            if (driven.contains(&o) || o.getComponent<engine::Rigidbody2D>()) return true;
        }
        return false;
    }
};

/// A mirror and how far from its centre it reaches as it turns.
struct Mirror {
    const engine::GameObject* object;
    glm::vec2 centre;
    float reach;
};

std::vector<Mirror> mirrorsOf(const engine::Scene& scene) {
    std::vector<Mirror> mirrors;
    std::vector<engine::ShapePart> parts;
    for (const auto& object : scene.objects()) {
        if (!object->compareTag("guong") || !object->activeInHierarchy()) continue;
        const glm::vec2 centre(object->transform().position());
        // The farthest collider point from the centre is the radius of the circle the mirror can
        // sweep. A circle of radius 0.2 centred 0.5 away reaches 0.7. A mirror whose colliders
        // give no shape stays at 0 and is left out.
        float reach = 0.0f;
        for (const auto* collider : object->getComponents<engine::Collider>()) {
            parts.clear();
            collider->worldShape(parts);
            for (const engine::ShapePart& part : parts) {
                if (part.kind == engine::ShapePart::Kind::Circle) {
                    reach = std::max(reach, glm::distance(part.center, centre) + part.radius);
                }
                for (glm::vec2 p : part.points) reach = std::max(reach, glm::distance(p, centre));
            }
        }
        if (reach > 0.0f) mirrors.push_back({object.get(), centre, reach});
    }
    return mirrors;
}

/// One fixed line of a beam: where it starts, where it runs, whose it is and whether it is cold.
struct BeamLine {
    const engine::GameObject* emitter;
    glm::vec2 origin;
    // Not normalized: it may be the plain difference of two points, so code that needs distances
    // along it must normalize first.
    glm::vec2 direction;
    bool cold;
};

/// How far the line runs before the first thing that cannot move out of its way (which it meets).
float openLength(const engine::Scene& scene, const BeamLine& line, const Movers& movers) {
    // The first hit that cannot move sets the length; with none, the line runs the whole ray
    // length.
    for (const engine::ShapeHit& hit : raycastShapes(scene, line.origin, line.direction, engine::PhysicsWorld::kRayLength)) {
        if (!movers.canMove(hit.collider->gameObject())) return hit.distance;
    }
    return engine::PhysicsWorld::kRayLength;
}

void checkOrigin(const engine::Scene& scene, const engine::GameObject& emitter, const char* field, glm::vec2 origin,
                 Problems& problems) {
    // Overlapping colliders each give their own message, since moving the origin out of one may
    // leave it inside another.
    for (const engine::Collider* inside : engine::collidersAt(scene, origin)) {
        problems.push_back("object " + pathOf(emitter) + ": field '" + field + "': the first leg starts inside " +
                           pathOf(inside->gameObject()) + " and would end there at once");
    }
}

void checkSecondLine(const engine::Scene& scene, const tia2& emitter, const std::vector<Mirror>& mirrors,
                     const Movers& movers, Problems& problems) {
    // With `lr2` set the rule is already met, and without both points there is no first leg to
    // test.
    if (emitter.lr2 || !emitter.pos1 || !emitter.pos2) return;
    // The cold flag has no bearing here, because openLength() does not read it.
    const BeamLine line{&emitter.gameObject(), aimAt(emitter.pos2), aimAt(emitter.pos1) - aimAt(emitter.pos2), false};
    // Coinciding points would make normalize() divide by zero.
    if (!(glm::length(line.direction) > 0.0f)) return;
    const glm::vec2 dir = glm::normalize(line.direction);
    const float open = openLength(scene, line, movers);
    for (const Mirror& m : mirrors) {
        // The dot product gives the distance along the line to the mirror's centre, and the 2D
        // cross product the distance sideways from the line.
        const float along = glm::dot(m.centre - line.origin, dir);
        const float across = std::abs(dir.x * (m.centre.y - line.origin.y) - dir.y * (m.centre.x - line.origin.x));
        // Skips mirrors wholly behind the origin, too far to the side, or beyond the first fixed
        // obstacle. With the line along x from 0, a mirror at (5, 0.6) with reach 1 has along 5
        // and across 0.6, so it is reported if the line is open for at least 4.
        if (along + m.reach < 0.0f || across > m.reach || along - m.reach > open) continue;
        problems.push_back("object " + pathOf(emitter.gameObject()) + ": field 'tia2.lr2': the first leg can end on "
                           "the mirror " + pathOf(*m.object) + ", so it needs its second line");
        // One mirror is enough to require `lr2`, so further ones would only repeat the message.
        return;
    }
}

void checkReach(const engine::Scene& scene, const BeamLine& line, const Movers& movers,
                std::set<std::pair<const engine::GameObject*, std::string>>& reported, Problems& problems) {
    for (const engine::ShapeHit& hit : raycastShapes(scene, line.origin, line.direction, engine::PhysicsWorld::kRayLength)) {
        const engine::GameObject& met = hit.collider->gameObject();
        // The same pairing as in hitEffectFor(): cold acts on water, hot on snow. The two must
        // change together.
        const bool water = line.cold && met.compareTag("watter") && !onObjectOrAbove<dongBang>(met);
        const bool snow = !line.cold && met.compareTag("snow") && !onObjectOrAbove<tanBang>(met);
        if (water || snow) {
            const std::string where = pathOf(pieceOf(met));
            // The key is the emitter and the piece's path, so a pool met at both its trigger and
            // its bed, or by several legs of one emitter, is reported once for that emitter.
            if (reported.insert({line.emitter, where}).second) {
                problems.push_back("object " + where + ": the " + (water ? "cold" : "hot") + " beam of " +
                                   pathOf(*line.emitter) + " can reach it, so it needs " +
                                   (water ? "a dongBang (place FreezingWater)" : "a tanBang (place MeltingSnow)"));
            }
        }
        // Asked only after the tests above, so the fixed thing that stops the line is itself
        // checked.
        if (!movers.canMove(met)) return;
    }
}

void checkBeams(const engine::Scene& scene, Problems& problems) {
    const Movers movers(scene);
    const std::vector<Mirror> mirrors = mirrorsOf(scene);
    std::vector<BeamLine> lines;
    for (const tia* e : all<tia>(scene)) {
        const glm::vec2 at(e->transform().position());
        checkOrigin(scene, e->gameObject(), "tia position", at, problems);
        lines.push_back({&e->gameObject(), at, e->huongChieu, e->tiaxanh});
        // A later leg may start at whichever mirror the beam meets, so each mirror is paired with
        // each aim point that is set. Three mirrors and both points give six lines besides the
        // first leg.
        for (const Mirror& m : mirrors) {
            for (const auto* aim : {&e->pos13, &e->pos14}) {
                if (*aim) lines.push_back({&e->gameObject(), m.centre, aimAt(*aim) - m.centre, e->tiaxanh});
            }
        }
    }
    for (const tia2* e : all<tia2>(scene)) {
        if (e->pos2) checkOrigin(scene, e->gameObject(), "tia2.pos2", aimAt(e->pos2), problems);
        checkSecondLine(scene, *e, mirrors, movers, problems);
    }
    for (const tialv3* e : all<tialv3>(scene)) {
        if (!e->pos2 || !e->pos1) continue;
        checkOrigin(scene, e->gameObject(), "tialv3.pos2", aimAt(e->pos2), problems);
        // Here the flag marks the hot beam, so it is inverted, whereas tia's `tiaxanh` is used as
        // it is.
        lines.push_back({&e->gameObject(), aimAt(e->pos2), aimAt(e->pos1) - aimAt(e->pos2), !e->tiado});
    }
    // Shared by all the lines, because the legs of one emitter are separate entries and could each
    // meet the same piece.
    std::set<std::pair<const engine::GameObject*, std::string>> reported;
    for (const BeamLine& line : lines) checkReach(scene, line, movers, reported, problems);
}

} // namespace

void registerBeamChecks() { engine::SceneChecks::add("beams", checkBeams); }

} // namespace game
