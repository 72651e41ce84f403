#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using detail::BodyRecord;
using detail::ColliderRecord;

namespace {

constexpr int kVelocityIterations = 8;
constexpr float kNearReach = 32.0f; ///< how far a ray query looks first, metres
constexpr int kPositionIterations = 3;

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 toGlm(const b2Vec2& v) { return {v.x, v.y}; }
using shapes::finite;

Pose2 poseOfTransform(const Transform& t) { return shapes::poseOf(shapes::planarPart(t.localToWorld())); }

bool finite(const Pose2& pose) { return finite(pose.position) && std::isfinite(pose.angle); }
bool finite(const Affine2& a) { return finite(a.linear[0]) && finite(a.linear[1]) && finite(a.translation); }

/// Whether the collider is enabled on an object that is, and will stay, active: during a
/// deactivation the hooks of a parent run before the children's active flags are updated.
bool staysInWorld(const Collider& collider) {
    if (!collider.enabled() || collider.gameObject().destroyed()) return false;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
    }
    return true;
}

bool ignoredByRays(const b2Fixture* fixture) {
    return detail::recordOf(fixture)->collider->gameObject().layer() == layers::kIgnoreRaycast;
}

/// Finds a fixture that contains a point.
class ContainingQuery final : public b2QueryCallback {
public:
    explicit ContainingQuery(const b2Vec2& point) : point_(point) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (ignoredByRays(fixture) || !fixture->TestPoint(point_)) return true;
        found = fixture;
        return false;
    }
    b2Fixture* found = nullptr;

private:
    b2Vec2 point_;
};

/// Keeps the nearest fixture met by a ray.
class NearestRay final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& facing, float fraction) override {
        if (ignoredByRays(fixture)) return -1.0f;
        found = fixture;
        point = at;
        normal = facing;
        return fraction;
    }
    b2Fixture* found = nullptr;
    b2Vec2 point;
    b2Vec2 normal;
};

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Log& engineLog) : log(engineLog), joints(engineLog), world(b2Vec2(0.0f, -kGravity)) {
        world.SetContactListener(&contacts);
        world.SetDestructionListener(&joints);
        // Bodies never sleep: a level has a handful of moving bodies, and it spares every
        // teleport, rebuilt shape and switched body a wake-up rule.
        world.SetAllowSleeping(false);
        b2BodyDef def;
        shared.body = world.CreateBody(&def);
    }

    Pose2 placementOf(BodyRecord& body);
    BodyRecord* bodyFor(const Collider& collider);
    Affine2 placementIn(const BodyRecord& body, const ColliderRecord& record) const;
    void buildFixtures(ColliderRecord& record);
    void destroyFixtures(ColliderRecord& record);
    void attach(ColliderRecord& record, BodyRecord& body);
    void detach(ColliderRecord& record);
    void move(ColliderRecord& record, BodyRecord& body);
    void rebuild(ColliderRecord& record);
    BodyRecord& promote(GameObject& object);
    void disposeBody(BodyRecord& body);
    void removeCollider(Collider& collider);
    void adoptColliders(GameObject& root);
    void syncTransforms();
    void writeBack();

    Log& log;
    detail::ContactTracker contacts; // before the world, which points at it
    detail::JointSet joints;         // the same
    b2World world;
    BodyRecord shared; // the static body at the origin for colliders that have not moved
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::size_t removedColliders = 0; // slots of `colliders` left by removed records
    std::uint64_t nextSerial = 1;
    std::vector<ShapePart> parts;                        // scratch
    std::vector<std::pair<int, std::size_t>> writeOrder; // scratch: (depth, index in bodies)
    std::vector<ColliderRecord*> inSync;                 // scratch
};

Pose2 PhysicsWorld::Impl::placementOf(BodyRecord& body) {
    const Pose2 pose = poseOfTransform(body.object->transform());
    if (finite(pose)) return pose;
    // The solver cannot take it; the body stays where it was.
    if (!body.reportedBadPlacement) {
        body.reportedBadPlacement = true;
        log.error("the position or rotation of '" + body.object->name() +
                  "' is not a finite number; its body stays where it was");
    }
    return body.syncedPose;
}

BodyRecord* PhysicsWorld::Impl::bodyFor(const Collider& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const Rigidbody2D* rb = t->gameObject().getComponent<Rigidbody2D>();
        if (rb && rb->record_) return rb->record_;
    }
    for (const auto& body : bodies) {
        if (!body->rigidbody && body->object == &collider.gameObject()) return body.get();
    }
    return &shared;
}

Affine2 PhysicsWorld::Impl::placementIn(const BodyRecord& body, const ColliderRecord& record) const {
    const Affine2 inWorld = shapes::planarPart(record.transform->localToWorld());
    return body.object ? shapes::relativeTo(poseOfTransform(body.object->transform()), inWorld) : inWorld;
}

void PhysicsWorld::Impl::buildFixtures(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    record.placement = placementIn(*record.body, record);
    const glm::vec2 up = record.placement.linear * glm::vec2(0.0f, 1.0f);
    record.upInBody = glm::length(up) > 0.0f ? glm::normalize(up) : glm::vec2(0.0f, 1.0f);
    record.oneWay = collider.oneWay() && !collider.isTrigger();

    parts.clear();
    collider.buildShape(record.placement, parts);

    b2FixtureDef def;
    def.friction = collider.friction();
    def.restitution = collider.restitution();
    def.density = collider.density();
    def.isSensor = collider.isTrigger();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    b2Body* body = record.body->body;
    for (const ShapePart& part : parts) {
        switch (part.kind) {
        case ShapePart::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = toB2(part.center);
            circle.m_radius = part.radius;
            def.shape = &circle;
            record.fixtures.push_back(body->CreateFixture(&def));
            break;
        }
        case ShapePart::Kind::Polygon: {
            std::vector<b2Vec2> points;
            for (glm::vec2 p : part.points) points.push_back(toB2(p));
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
            record.fixtures.push_back(body->CreateFixture(&def));
            break;
        }
        case ShapePart::Kind::Chain: {
            std::vector<b2Vec2> points;
            for (glm::vec2 p : part.points) points.push_back(toB2(p));
            if (part.loop) {
                b2ChainShape chain;
                chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
                def.shape = &chain;
                record.fixtures.push_back(body->CreateFixture(&def));
                break;
            }
            // Box2D's chains are solid from one side only; an open line is two chains, one each way.
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1) std::reverse(points.begin(), points.end());
                const std::size_t n = points.size();
                // Ghost ends straight on, so that a body slides off each end as off a straight line.
                const b2Vec2 before = points[0] + (points[0] - points[1]);
                const b2Vec2 after = points[n - 1] + (points[n - 1] - points[n - 2]);
                b2ChainShape chain;
                chain.CreateChain(points.data(), static_cast<int32>(n), before, after);
                def.shape = &chain;
                record.fixtures.push_back(body->CreateFixture(&def));
            }
            break;
        }
        }
    }
}

void PhysicsWorld::Impl::destroyFixtures(ColliderRecord& record) {
    // Box2D ends the touching contacts of each fixture here; the tracker hears it.
    for (b2Fixture* f : record.fixtures) record.body->body->DestroyFixture(f);
    record.fixtures.clear();
}

void PhysicsWorld::Impl::attach(ColliderRecord& record, BodyRecord& body) {
    record.body = &body;
    body.colliders.push_back(&record);
    buildFixtures(record);
    detail::applyMass(body);
}

void PhysicsWorld::Impl::detach(ColliderRecord& record) {
    BodyRecord& body = *record.body;
    destroyFixtures(record);
    std::erase(body.colliders, &record);
    record.body = nullptr;
    if (body.rigidbody) {
        detail::applyMass(body);
    } else if (&body != &shared && body.colliders.empty()) {
        disposeBody(body);
    }
}

void PhysicsWorld::Impl::move(ColliderRecord& record, BodyRecord& body) {
    detach(record);
    attach(record, body);
}

void PhysicsWorld::Impl::rebuild(ColliderRecord& record) {
    destroyFixtures(record);
    buildFixtures(record);
    detail::applyMass(*record.body);
}

BodyRecord& PhysicsWorld::Impl::promote(GameObject& object) {
    auto record = std::make_unique<BodyRecord>();
    record->object = &object;
    record->syncedPose = placementOf(*record);
    record->syncedVersion = object.transform().version();
    b2BodyDef def;
    def.position = toB2(record->syncedPose.position);
    def.angle = record->syncedPose.angle;
    record->body = world.CreateBody(&def);
    bodies.push_back(std::move(record));
    return *bodies.back();
}

void PhysicsWorld::Impl::disposeBody(BodyRecord& body) {
    world.DestroyBody(body.body);
    std::erase_if(bodies, [&body](const auto& b) { return b.get() == &body; });
}

void PhysicsWorld::Impl::removeCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    detach(*record);
    contacts.forget(*record);
    collider.record_ = nullptr;
    // The records stay in entry order (serials ascending). A removed one keeps its slot until
    // half the slots are such, so that emptying a scene of many colliders takes linear time.
    record->removed = true;
    record->collider = nullptr;
    if (++removedColliders * 2 > colliders.size()) {
        std::erase_if(colliders, [](const auto& c) { return c->removed; });
        removedColliders = 0;
    }
}

void PhysicsWorld::Impl::adoptColliders(GameObject& root) {
    std::vector<Transform*> pending{&root.transform()};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        for (const auto& component : t->gameObject().components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (!collider || !collider->record_) continue;
            BodyRecord* target = bodyFor(*collider);
            if (target != collider->record_->body) move(*collider->record_, *target);
        }
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
}

void PhysicsWorld::Impl::syncTransforms() {
    for (const auto& body : bodies) {
        body->movedThisStep = false;
        const Transform& t = body->object->transform();
        if (t.version() == body->syncedVersion) continue;
        body->syncedVersion = t.version();
        const Pose2 pose = placementOf(*body);
        if (pose == body->syncedPose) continue;
        body->syncedPose = pose;
        body->body->SetTransform(toB2(pose.position), pose.angle); // keeps the velocity
        body->movedThisStep = true;
    }
    // Index loop: promote() adds bodies, never colliders.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& record = *colliders[i];
        if (record.removed) continue;
        const std::uint64_t version = record.transform->version();
        if (version == record.syncedVersion) continue;
        record.syncedVersion = version;
        BodyRecord* target = bodyFor(*record.collider);
        if (target != record.body) {
            move(record, *target); // re-parented under or away from a body
            continue;
        }
        const Affine2 placement = placementIn(*target, record);
        if (!finite(placement)) {
            // As for bodies: the shape stays where it was. A body's own object reports it.
            if (!record.reportedBadPlacement && target->object != &record.collider->gameObject()) {
                log.error("the position, rotation or scale of '" + record.collider->gameObject().name() +
                          "' is not a finite number; its collider stays where it was");
            }
            record.reportedBadPlacement = true;
            continue;
        }
        if (shapes::nearlyEqual(placement, record.placement)) continue;
        if (target == &shared) {
            // An object without a body has moved: it gets a static body of its own, which later
            // moves teleport, keeping its contacts.
            BodyRecord& own = promote(record.collider->gameObject());
            own.movedThisStep = true;
            move(record, own);
        } else {
            rebuild(record); // scaled, or moved against its body
        }
    }
}

void PhysicsWorld::Impl::writeBack() {
    // Parents first: a parent's write moves its children's transforms, which their own writes
    // then overrule with where the solver put them.
    writeOrder.clear();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const BodyRecord& body = *bodies[i];
        if (!body.rigidbody || body.body->GetType() == b2_staticBody) continue;
        int depth = 0;
        for (const Transform* t = body.object->transform().parent(); t; t = t->parent()) ++depth;
        writeOrder.emplace_back(depth, i);
    }
    std::sort(writeOrder.begin(), writeOrder.end());

    for (const auto& [depth, index] : writeOrder) {
        BodyRecord& body = *bodies[index];
        const Pose2 now{toGlm(body.body->GetPosition()), body.body->GetAngle()};
        // A body the solver left where it was keeps its transform: if that has moved with a
        // parent, the next step teleports the body after it (riding).
        if (now == body.syncedPose) continue;
        Transform& t = body.object->transform();
        inSync.clear();
        for (ColliderRecord* c : body.colliders) {
            if (c->syncedVersion == c->transform->version()) inSync.push_back(c);
        }
        t.setPosition({now.position.x, now.position.y, t.position().z});
        if (now.angle != body.syncedPose.angle) {
            // Turn about the depth axis only, keeping any other turn of the object.
            t.setRotation(glm::angleAxis(now.angle - body.syncedPose.angle, glm::vec3(0.0f, 0.0f, 1.0f)) *
                          t.rotation());
        }
        body.syncedPose = now;
        body.syncedVersion = t.version();
        // The write moved the body's whole frame: its colliders still sit where they were built.
        for (ColliderRecord* c : inSync) c->syncedVersion = c->transform->version();
    }
}

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine.log())) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
    if (!(std::isfinite(dt) && dt > 0.0f)) return;
    impl_->syncTransforms();
    impl_->joints.connect(impl_->world, impl_->shared.body);
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->writeBack();
    impl_->contacts.deliver();
}

RaycastHit2D PhysicsWorld::raycast(glm::vec2 origin, glm::vec2 direction) {
    if (!finite(origin) || !finite(direction) || glm::dot(direction, direction) == 0.0f) return {};
    const glm::vec2 dir = glm::normalize(direction);
    if (!finite(dir)) return {};
    const b2Vec2 from = toB2(origin);

    auto hitOn = [](const b2Fixture* fixture, glm::vec2 point, glm::vec2 normal, float distance) {
        Collider* collider = detail::recordOf(fixture)->collider;
        return RaycastHit2D{collider, point, normal, distance, collider->gameObject().tag()};
    };

    ContainingQuery inside(from);
    b2AABB box;
    box.lowerBound = from;
    box.upperBound = from;
    impl_->world.QueryAABB(&inside, box);
    if (inside.found) return hitOn(inside.found, origin, -dir, 0.0f);

    // Most rays meet something close by. Box2D walks every tree node that the whole segment
    // crosses until a hit shortens it, so a short cast first keeps the walk local; only a ray
    // that meets nothing near goes on to the far end (the nearer hit, if any, is the first).
    NearestRay ray;
    const glm::vec2 near = origin + dir * std::min(kNearReach, kRayLength);
    impl_->world.RayCast(&ray, from, toB2(near));
    if (!ray.found) impl_->world.RayCast(&ray, toB2(near), toB2(origin + dir * kRayLength));
    if (!ray.found) return {};
    glm::vec2 point = toGlm(ray.point);
    glm::vec2 normal = toGlm(ray.normal);
    const float distance = glm::length(point - origin);
    if (ray.found->GetType() == b2Shape::e_circle) {
        // Box2D solves a circle's quadratic from the ray's start, which from afar loses
        // millimetres to float cancellation: solve it again from just before the hit.
        const float margin = 0.5f + 1e-3f * distance;
        const glm::vec2 start = origin + dir * std::max(0.0f, distance - margin);
        const glm::vec2 end = origin + dir * (distance + margin);
        b2RayCastInput input;
        input.p1 = toB2(start);
        input.p2 = toB2(end);
        input.maxFraction = 1.0f;
        b2RayCastOutput output;
        if (ray.found->RayCast(&output, input, 0)) {
            point = start + output.fraction * (end - start);
            normal = toGlm(output.normal);
        }
    }
    return hitOn(ray.found, point, normal, glm::length(point - origin));
}

void PhysicsWorld::addBody(Rigidbody2D& rigidbody) {
    if (rigidbody.record_) return;
    Impl& w = *impl_;
    auto record = std::make_unique<BodyRecord>();
    record->object = &rigidbody.gameObject();
    record->rigidbody = &rigidbody;
    record->syncedPose = w.placementOf(*record);
    record->syncedVersion = rigidbody.transform().version();
    b2BodyDef def;
    def.type = detail::box2dType(rigidbody.bodyType());
    def.position = toB2(record->syncedPose.position);
    def.angle = record->syncedPose.angle;
    def.linearVelocity = toB2(rigidbody.velocity_);
    def.gravityScale = rigidbody.gravityScale();
    def.linearDamping = rigidbody.linearDamping();
    def.fixedRotation = rigidbody.fixedRotation();
    record->body = w.world.CreateBody(&def);
    rigidbody.record_ = record.get();
    w.bodies.push_back(std::move(record));
    w.adoptColliders(rigidbody.gameObject());
    detail::applyMass(*rigidbody.record_);
}

void PhysicsWorld::removeBody(Rigidbody2D& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (!record) return;
    Impl& w = *impl_;
    rigidbody.velocity_ = toGlm(record->body->GetLinearVelocity());
    rigidbody.record_ = nullptr; // from here on bodyFor() looks past it
    const std::vector<ColliderRecord*> carried = record->colliders;
    for (ColliderRecord* c : carried) {
        Collider& collider = *c->collider;
        if (staysInWorld(collider)) {
            w.move(*c, *w.bodyFor(collider));
        } else {
            w.removeCollider(collider); // its own onDisable is on the way
        }
    }
    w.disposeBody(*record);
}

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.record_) return;
    Impl& w = *impl_;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->transform = &collider.transform();
    record->serial = w.nextSerial++;
    record->syncedVersion = collider.transform().version();
    collider.record_ = record.get();
    w.colliders.push_back(std::move(record));
    w.attach(*collider.record_, *w.bodyFor(collider));
}

void PhysicsWorld::removeCollider(Collider& collider) { impl_->removeCollider(collider); }

void PhysicsWorld::addJoint(Joint2D& joint) { impl_->joints.add(joint); }

void PhysicsWorld::removeJoint(Joint2D& joint) { impl_->joints.remove(joint, impl_->world); }

void PhysicsWorld::rebuildCollider(Collider& collider) {
    if (collider.record_) impl_->rebuild(*collider.record_);
}

} // namespace engine
