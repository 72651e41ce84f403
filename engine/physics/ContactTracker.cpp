#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/CrushRule.h"

namespace engine::detail {

namespace {

glm::vec2 toGlm(const b2Vec2& v) { return {v.x, v.y}; }

struct Sides {
    ColliderRecord* first;
    ColliderRecord* second;
    bool trigger;
};

Sides sidesOf(const b2Contact* contact) {
    ColliderRecord* a = recordOf(contact->GetFixtureA());
    ColliderRecord* b = recordOf(contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (b->serial < a->serial) std::swap(a, b);
    return {a, b, trigger};
}

/// Whether a one-way surface lets through a contact whose normal, from the surface towards the
/// other collider, is `towardsOther`: everything that does not meet it from above.
bool passesOneWay(const b2Fixture& surface, const ColliderRecord& record, const b2Vec2& towardsOther) {
    const b2Vec2 up = b2Mul(surface.GetBody()->GetTransform().q, b2Vec2(record.upInBody.x, record.upInBody.y));
    return b2Dot(up, towardsOther) <= 0.0f;
}

} // namespace

std::map<ContactTracker::Key, ContactTracker::Pair>::iterator ContactTracker::find(b2Contact* contact) {
    const Sides s = sidesOf(contact);
    return pairs_.find(Key{s.first->serial, s.second->serial, s.trigger});
}

void ContactTracker::BeginContact(b2Contact* contact) {
    const Sides s = sidesOf(contact);
    auto [it, inserted] = pairs_.try_emplace(Key{s.first->serial, s.second->serial, s.trigger});
    if (inserted) {
        it->second.first = s.first;
        it->second.second = s.second;
    }
    it->second.touching.push_back(contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    const auto it = find(contact);
    if (it == pairs_.end()) return;
    std::erase(it->second.touching, contact);
    if (it->second.touching.empty() && !it->second.reported) pairs_.erase(it);
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (crushes(*contact)) {
        contact->SetEnabled(false);
        return;
    }
    const ColliderRecord* a = recordOf(fa);
    const ColliderRecord* b = recordOf(fb);
    if (!a->oneWay && !b->oneWay) return;
    const auto it = find(contact);
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    if (!pair.oneWayDecided) {
        // Decided once per contact, when it starts: a body that came from below stays free to
        // pass until it has left the surface, even once it is half above it.
        pair.oneWayDecided = true;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold); // normal from A towards B
        pair.passThrough = (a->oneWay && passesOneWay(*fa, *a, manifold.normal)) ||
                           (b->oneWay && passesOneWay(*fb, *b, -manifold.normal));
    }
    if (pair.passThrough) contact->SetEnabled(false);
}

bool ContactTracker::crushes(const b2Contact& contact) {
    const b2Body* a = contact.GetFixtureA()->GetBody();
    const b2Body* b = contact.GetFixtureB()->GetBody();
    const bool aPushes = isMover(*a) && b->GetType() == b2_dynamicBody;
    const bool bPushes = isMover(*b) && a->GetType() == b2_dynamicBody;
    if (!aPushes && !bPushes) return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold); // from A towards B
    return aPushes ? pinnedAgainst(*b, manifold.normal, &contact) : pinnedAgainst(*a, -manifold.normal, &contact);
}

void ContactTracker::forget(const ColliderRecord& record) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.first != &record && pair.second != &record) {
            ++it;
            continue;
        }
        if (pair.reported) {
            Notice exit;
            exit.kind = Kind::Exit;
            exit.trigger = it->first.trigger;
            exit.first = pair.first->collider;
            exit.second = pair.second->collider;
            exit.toFirst = pair.first != &record;
            exit.toSecond = pair.second != &record;
            exit.enabled = pair.enabled;
            exit.keepFirst = exit.first->gameObject().shared();
            exit.keepSecond = exit.second->gameObject().shared();
            queuedExits_.push_back(std::move(exit));
        }
        it = pairs_.erase(it);
    }
}

void ContactTracker::describe(const Pair& pair, Notice& notice) {
    // Several Box2D contacts (one per chain segment): report the one that best stands for the
    // pair, an enabled one with the most points, the newest among equals. The newest is the
    // segment a body has just moved onto: a character walking from a floor onto a slope of the
    // same terrain line must hear the slope, or it keeps walking level into it.
    auto score = [](const b2Contact* c) { return (c->IsEnabled() ? 4 : 0) + c->GetManifold()->pointCount; };
    const b2Contact* best = pair.touching.front(); // the caller makes sure there is one
    int bestScore = score(best);
    for (const b2Contact* c : pair.touching) {
        if (score(c) >= bestScore) {
            best = c;
            bestScore = score(c);
        }
    }
    notice.enabled = best->IsEnabled();
    b2WorldManifold manifold;
    best->GetWorldManifold(&manifold);
    const bool flip = recordOf(best->GetFixtureA()) != pair.first;
    const glm::vec2 normal = shapes::snapToAxis(flip ? -toGlm(manifold.normal) : toGlm(manifold.normal));
    notice.pointCount = std::min(best->GetManifold()->pointCount, 2);
    for (int i = 0; i < notice.pointCount; ++i) notice.points[i] = {toGlm(manifold.points[i]), normal};
}

void ContactTracker::deliver() {
    batch_.clear();
    std::swap(batch_, queuedExits_);
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        const bool touching = !pair.touching.empty();
        if (!touching && !pair.reported) {
            it = pairs_.erase(it);
            continue;
        }
        Notice notice;
        notice.kind = !touching ? Kind::Exit : pair.reported ? Kind::Stay : Kind::Enter;
        notice.trigger = it->first.trigger;
        notice.first = pair.first->collider;
        notice.second = pair.second->collider;
        if (touching && !notice.trigger) {
            describe(pair, notice);
            pair.enabled = notice.enabled;
        } else {
            notice.enabled = pair.enabled;
        }
        pair.reported = touching;
        batch_.push_back(notice);
        it = touching ? std::next(it) : pairs_.erase(it);
    }
    // Handlers may enable, disable, create and destroy colliders: that changes pairs_ and
    // queuedExits_ (for the next delivery), never batch_.
    for (const Notice& notice : batch_) send(notice);
    batch_.clear();
}

void ContactTracker::send(const Notice& notice) {
    if (notice.toFirst) sendTo(*notice.first, *notice.second, notice, true);
    if (notice.toSecond) sendTo(*notice.second, *notice.first, notice, false);
}

void ContactTracker::sendTo(Collider& self, Collider& other, const Notice& notice, bool selfIsFirst) {
    // A collider that has left the world, or whose object is being destroyed, hears nothing more.
    if (!self.record_ || self.gameObject().destroyed()) return;
    if (!notice.trigger) {
        collision_.collider = &other;
        collision_.gameObject = &other.gameObject();
        collision_.otherCollider = &self;
        collision_.enabled = notice.enabled;
        collision_.contacts.clear();
        for (int i = 0; i < notice.pointCount; ++i) {
            const ContactPoint2D& p = notice.points[i];
            collision_.contacts.push_back({p.point, selfIsFirst ? -p.normal : p.normal});
        }
    }
    GameObject& own = self.gameObject();
    Rigidbody2D* body = self.attachedRigidbody();
    dispatch(own, self, other, notice);
    if (body && &body->gameObject() != &own) dispatch(body->gameObject(), self, other, notice);
}

void ContactTracker::dispatch(GameObject& object, Collider& self, Collider& other, const Notice& notice) {
    // Index loop: a handler may add components.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!self.record_ || object.destroyed() || !object.activeInHierarchy()) return;
        Component& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        if (notice.trigger) {
            switch (notice.kind) {
            case Kind::Enter: c.onTriggerEnter(other); break;
            case Kind::Stay: c.onTriggerStay(other); break;
            case Kind::Exit: c.onTriggerExit(other); break;
            }
        } else {
            switch (notice.kind) {
            case Kind::Enter: c.onCollisionEnter(collision_); break;
            case Kind::Stay: c.onCollisionStay(collision_); break;
            case Kind::Exit: c.onCollisionExit(collision_); break;
            }
        }
    }
}

} // namespace engine::detail
