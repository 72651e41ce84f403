// A level-sized world run through the engine's physics (components, transform sync, notices)
// and the same world built and run on Box2D directly, in the same binary, so that the engine's
// overhead over the bare solver reads off one run. Per frame: the characters walk (their
// transforms are moved, as the game moves them) and jump now and then, the platforms shuttle,
// one fixed step runs and 8 rays are cast.
//
//   BM_Level<...>  600 frames, everything      per_frame: the mean cost of one frame
//   BM_Steps<...>  600 frames, no rays         per_step:  the mean cost of one step (and its driving)
//   BM_Rays<...>   the 8 rays of a frame       per_ray:   the mean cost of one ray query
//
// Every 600-frame run checks that the bodies moved and that every ray met the level, so that a
// build that does nothing cannot look fast.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace {

// Fits whole cycles of the script below: three walking legs of 200 frames, four platform legs of
// 150 and six jumps. Shortening it can leave a leg or a jump out of the measurement.
constexpr int kFrames = 600;
constexpr float kDt = engine::Time::kFixedStep;
constexpr float kWalkSpeed = 3.0f;
constexpr float kJumpSpeed = 6.5f;
constexpr float kPlatformSpeed = 2.0f;
// Used on the Box2D side only. The engine side sets no friction, so the two worlds slide alike
// only while this equals the engine's default.
constexpr float kFriction = 0.4f; // the engine's default
const glm::vec2 kCharacterSize{0.5f, 1.0f};

// An axis-aligned box given by its centre and full extents, not half extents: floor tiles 0.5 wide
// sit 0.5 apart and just touch.
struct Block {
    glm::vec2 center;
    glm::vec2 size;
};

// The direction need not have unit length; BareWorld normalises it before use.
struct Ray {
    glm::vec2 origin;
    glm::vec2 direction;
};

/// The world both sides build: 300 terrain tiles, 20 triggers, 6 boxes, 2 characters, 4
/// kinematic platforms, and the 8 rays cast each frame.
struct Level {
    std::vector<Block> terrain;
    std::vector<Block> triggers;
    std::vector<Block> platforms;
    std::vector<glm::vec2> boxes;
    std::vector<glm::vec2> characters;
    std::vector<Ray> rays;
};

// Built once, on the first call, and shared from then on, so both worlds and all ray queries read
// identical data.
const Level& level() {
    static const Level built = [] {
        Level l;
        const glm::vec2 tile{0.5f, 0.5f};
        // Tile centres run from x = 0.25 to 74.75, so the floor covers 0 to 75 with its top at y =
        // 0, the height on which the boxes and characters start.
        for (int i = 0; i < 150; ++i) l.terrain.push_back({{0.25f + 0.5f * i, -0.25f}, tile}); // floor
        // Three ledges of 30 tiles, each 15 units long: x from 10 to 25 at y = 5, 30 to 45 at y =
        // 8, and 50 to 65 at y = 11.
        for (int ledge = 0; ledge < 3; ++ledge) {
            for (int i = 0; i < 30; ++i) {
                l.terrain.push_back({{10.25f + 20.0f * ledge + 0.5f * i, 5.0f + 3.0f * ledge}, tile});
            }
        }
        // The inner faces stand at x = 0 and x = 75, flush with the ends of the floor, and rise
        // from y = 0 to 15 to keep the bodies in.
        for (int i = 0; i < 30; ++i) { // walls
            l.terrain.push_back({{-0.25f, 0.25f + 0.5f * i}, tile});
            l.terrain.push_back({{75.25f, 0.25f + 0.5f * i}, tile});
        }
        // Each trigger stands on the floor (0.75 - 1.5 / 2 = 0), so walking characters pass
        // through those on their way and cause trigger notices.
        for (int i = 0; i < 20; ++i) l.triggers.push_back({{3.0f + 3.5f * i, 0.75f}, {1.0f, 1.5f}});
        // The undersides lie at 2.6 - 0.15 = 2.45, above a standing character's head at 1.0 and
        // below the lowest ledge.
        for (int i = 0; i < 4; ++i) l.platforms.push_back({{12.0f + 16.0f * i, 2.6f}, {3.0f, 0.3f}});
        for (int i = 0; i < 6; ++i) l.boxes.push_back({9.0f + 11.0f * i, 0.5f});
        l.characters = {{5.0f, 0.5f}, {40.0f, 0.5f}};
        // The rays start above the highest ledge and lean by 0.1 per unit of drop, so they drift 2
        // units on the way to the floor. The outermost reach it at x = 6 and x = 65, well inside
        // its ends, which is why a miss can be treated as an error.
        for (int i = 0; i < 8; ++i) l.rays.push_back({{4.0f + 9.0f * i, 20.0f}, {i % 2 == 0 ? 0.1f : -0.1f, -1.0f}});
        return l;
    }();
    return built;
}

// The script both sides follow.
float walkStep(std::size_t character, int frame) {
    // The direction flips every 200 frames, and the second character mirrors the first. At frame
    // 250 the first factor is -1, so character 0 goes left and character 1 goes right.
    const float way = ((frame / 200) % 2 == 0 ? 1.0f : -1.0f) * (character == 0 ? 1.0f : -1.0f);
    return way * kWalkSpeed * kDt;
}
// True at frames 50, 150 and so on up to 550, away from the frames where the walkers turn.
bool jumps(int frame) { return frame % 100 == 50; }
// Frame 0 counts as a turn, which is what sets the platforms going. Between turns they keep their
// velocity, so it is set only at frames 0, 150, 300 and 450.
bool platformsTurn(int frame) { return frame % 150 == 0; }
float platformVelocity(int frame) { return (frame / 150) % 2 == 0 ? kPlatformSpeed : -kPlatformSpeed; }

// --- through the engine ---

/// Counts what its object hears, as the game's components listen.
class NoticeCounter : public engine::Component {
public:
    // The counter is borrowed, so it must outlive the component.
    explicit NoticeCounter(long& count) : count_(&count) {}
    // All six hooks add to one total, since runLevel only asks whether anything was heard at all.
    void onCollisionEnter(const engine::Collision&) override { ++*count_; }
    void onCollisionStay(const engine::Collision&) override { ++*count_; }
    void onCollisionExit(const engine::Collision&) override { ++*count_; }
    void onTriggerEnter(engine::Collider&) override { ++*count_; }
    void onTriggerStay(engine::Collider&) override { ++*count_; }
    void onTriggerExit(engine::Collider&) override { ++*count_; }

private:
    long* count_;
};

// Offers the same members as BareWorld (drive, step, castRays, positions, kHasNotices, notices).
// The benchmark templates rely on these names, so a change to one class needs its match in the
// other.
class EngineWorld {
public:
    EngineWorld() : engine_(headless()) {
        engine_.log().setEchoToStderr(false);
        engine::Scene& scene = engine_.scenes().activeScene();
        auto place = [&scene](const char* name, glm::vec2 at) -> engine::GameObject& {
            engine::GameObject& o = scene.createObject(name);
            o.transform().setPosition({at.x, at.y, 0.0f});
            return o;
        };
        // Tiles get a collider but no Rigidbody2D; they are the fixed part of the level.
        for (const Block& b : level().terrain) place("tile", b.center).addComponent<engine::BoxCollider2D>().setSize(b.size);
        for (const Block& b : level().triggers) {
            engine::GameObject& o = place("trigger", b.center);
            auto& box = o.addComponent<engine::BoxCollider2D>();
            box.setSize(b.size);
            box.setTrigger(true);
            o.addComponent<NoticeCounter>(notices_);
        }
        for (glm::vec2 at : level().boxes) {
            engine::GameObject& o = place("box", at);
            // The size is left at the collider's default, while BareWorld spells out a box of 1 by
            // 1; the two have to agree.
            o.addComponent<engine::BoxCollider2D>();
            o.addComponent<engine::Rigidbody2D>();
            o.addComponent<NoticeCounter>(notices_);
        }
        for (glm::vec2 at : level().characters) {
            engine::GameObject& o = place("character", at);
            o.addComponent<engine::CapsuleCollider2D>().setSize(kCharacterSize);
            o.addComponent<NoticeCounter>(notices_);
            auto& rb = o.addComponent<engine::Rigidbody2D>();
            rb.setFixedRotation(true);
            // A borrowed pointer to a component that lives in the scene, kept so that drive() need
            // not search for it each frame.
            characters_.push_back(&rb);
        }
        for (const Block& b : level().platforms) {
            engine::GameObject& o = place("platform", b.center);
            o.addComponent<engine::BoxCollider2D>().setSize(b.size);
            auto& rb = o.addComponent<engine::Rigidbody2D>();
            rb.setKinematic(true);
            platforms_.push_back(&rb);
        }
    }

    void drive(int frame) {
        for (std::size_t i = 0; i < characters_.size(); ++i) {
            engine::Transform& t = characters_[i]->transform();
            // Walking moves the transform, not the velocity, so the physics has to take the new
            // position over to the body.
            t.setPosition(t.position() + glm::vec3(walkStep(i, frame), 0.0f, 0.0f));
            // Replaces the whole velocity, including any sideways speed from collisions, and does
            // not ask whether the character stands on something.
            if (jumps(frame)) characters_[i]->setVelocity({0.0f, kJumpSpeed});
        }
        if (platformsTurn(frame)) {
            for (auto* rb : platforms_) rb->setVelocity({platformVelocity(frame), 0.0f});
        }
    }
    // Steps the physics directly instead of running an engine frame, which keeps the other work of
    // a frame out of the measurement.
    void step() { engine_.physics().step(kDt); }
    int castRays(float& distances) {
        int hits = 0;
        for (const Ray& r : level().rays) {
            const engine::RaycastHit2D hit = engine_.physics().raycast(r.origin, r.direction);
            hits += hit ? 1 : 0;
            distances += hit.distance;
        }
        return hits;
    }
    /// Characters first, then platforms.
    std::vector<glm::vec2> positions() const {
        std::vector<glm::vec2> out;
        // Transform positions have three components; building a glm::vec2 from them drops z.
        for (auto* rb : characters_) out.emplace_back(rb->transform().position());
        for (auto* rb : platforms_) out.emplace_back(rb->transform().position());
        return out;
    }
    static constexpr bool kHasNotices = true;
    long notices() const { return notices_; }

private:
    static engine::EngineConfig headless() {
        engine::EngineConfig config;
        config.headless = true;
        return config;
    }

    long notices_ = 0; // before the engine: its objects' counters point here
    engine::Engine engine_;
    std::vector<engine::Rigidbody2D*> characters_;
    std::vector<engine::Rigidbody2D*> platforms_;
};

// --- on Box2D directly ---

class NearestHit final : public b2RayCastCallback {
public:
    // Box2D reports fixtures along a ray in no fixed order. Returning the fraction cuts the ray
    // off at this hit, so a later report can only be nearer: after a hit at 0.6 one at 0.4
    // replaces it, and one at 0.8 is no longer reported. The last report is therefore the nearest.
    // Sensors are not filtered out, so triggers count as hits too.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        found = fixture;
        at = point;
        return fraction;
    }
    // Stays null when the ray meets nothing; castRays counts hits by it.
    b2Fixture* found = nullptr;
    b2Vec2 at;
};

// Mirrors EngineWorld's constructor and driving step by step. Any change to bodies, masses or
// script there must be repeated here, or the difference in time no longer shows the engine's
// overhead.
class BareWorld {
public:
    // kGravity is a magnitude, hence the minus sign to make it pull down.
    BareWorld() : world_(b2Vec2(0.0f, -engine::PhysicsWorld::kGravity)) {
        world_.SetAllowSleeping(false); // as the engine's world
        b2BodyDef groundDef;
        b2Body* ground = world_.CreateBody(&groundDef); // one static body for the level, as the engine does
        // The ground body sits at the origin, so a block's world centre serves directly as the
        // fixture's local centre.
        for (const Block& b : level().terrain) addBox(ground, b.center, b.size, false);
        for (const Block& b : level().triggers) addBox(ground, b.center, b.size, true);
        for (glm::vec2 at : level().boxes) {
            b2Body* box = bodyAt(at, b2_dynamicBody, false);
            addBox(box, {0, 0}, {1, 1}, false);
            // Must follow the fixtures: Box2D recomputes a body's mass when a fixture with density
            // is added, which would undo the setting.
            setUnitMass(box);
        }
        for (glm::vec2 at : level().characters) {
            b2Body* character = bodyAt(at, b2_dynamicBody, true);
            std::vector<engine::ShapePart> parts; // the same pieces as the engine's capsule
            engine::shapes::appendCapsule(engine::Affine2{}, {0, 0}, kCharacterSize, true, parts);
            addParts(character, parts, false);
            setUnitMass(character);
            characters_.push_back(character);
        }
        for (const Block& b : level().platforms) {
            b2Body* platform = bodyAt(b.center, b2_kinematicBody, false);
            addBox(platform, {0, 0}, b.size, false);
            platforms_.push_back(platform);
        }
    }

    void drive(int frame) {
        for (std::size_t i = 0; i < characters_.size(); ++i) {
            b2Body* c = characters_[i];
            // SetTransform places the body without giving it speed, the counterpart of moving the
            // transform on the engine side. The angle is passed back unchanged.
            c->SetTransform(c->GetPosition() + b2Vec2(walkStep(i, frame), 0.0f), c->GetAngle());
            if (jumps(frame)) c->SetLinearVelocity(b2Vec2(0.0f, kJumpSpeed));
        }
        if (platformsTurn(frame)) {
            for (b2Body* p : platforms_) p->SetLinearVelocity(b2Vec2(platformVelocity(frame), 0.0f));
        }
    }
    // Eight velocity and three position iterations. The solver costs compare fairly only while the
    // engine's step uses the same counts.
    void step() { world_.Step(kDt, 8, 3); }
    int castRays(float& distances) {
        int hits = 0;
        for (const Ray& r : level().rays) {
            NearestHit hit;
            // Box2D takes end points rather than a direction. Without normalising, a direction
            // such as (0.1, -1), about 1.005 long, would stretch the ray beyond kRayLength.
            const glm::vec2 to = r.origin + glm::normalize(r.direction) * engine::PhysicsWorld::kRayLength;
            world_.RayCast(&hit, b2Vec2(r.origin.x, r.origin.y), b2Vec2(to.x, to.y));
            hits += hit.found ? 1 : 0;
            distances += hit.at.y;
        }
        return hits;
    }
    std::vector<glm::vec2> positions() const {
        std::vector<glm::vec2> out;
        for (const b2Body* b : characters_) out.emplace_back(b->GetPosition().x, b->GetPosition().y);
        for (const b2Body* b : platforms_) out.emplace_back(b->GetPosition().x, b->GetPosition().y);
        return out;
    }
    // No contact listener is installed here, so runLevel skips the notice check; the cost of
    // delivering notices falls on the engine's side of the comparison.
    static constexpr bool kHasNotices = false;
    long notices() const { return 0; }

private:
    b2Body* bodyAt(glm::vec2 at, b2BodyType type, bool fixedRotation) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        def.fixedRotation = fixedRotation;
        return world_.CreateBody(&def);
    }
    // Adds one fixture for each part, all with the same material. The density only has to be
    // nonzero for moving bodies, so that setUnitMass has a mass to scale.
    static void addParts(b2Body* body, const std::vector<engine::ShapePart>& parts, bool sensor) {
        b2FixtureDef def;
        def.friction = kFriction;
        def.density = 1.0f;
        def.isSensor = sensor;
        for (const engine::ShapePart& part : parts) {
            // Both shapes are declared outside the branches because def.shape points at one of
            // them until CreateFixture, which makes its own copy.
            b2CircleShape circle;
            b2PolygonShape polygon;
            if (part.kind == engine::ShapePart::Kind::Circle) {
                circle.m_p.Set(part.center.x, part.center.y);
                circle.m_radius = part.radius;
                def.shape = &circle;
            } else {
                std::vector<b2Vec2> points;
                for (glm::vec2 p : part.points) points.emplace_back(p.x, p.y);
                // Set builds the convex hull of the points and needs at least three of them, and
                // no more than Box2D's limit for a polygon's vertices.
                polygon.Set(points.data(), static_cast<int32>(points.size()));
                def.shape = &polygon;
            }
            body->CreateFixture(&def);
        }
    }
    static void addBox(b2Body* body, glm::vec2 center, glm::vec2 size, bool sensor) {
        std::vector<engine::ShapePart> parts;
        // The engine's own shape builder makes the pieces, so both worlds collide with the same
        // geometry.
        engine::shapes::appendBox(engine::Affine2{}, center, size, parts);
        addParts(body, parts, sensor);
    }
    /// 1 kg, as the engine's bodies weigh by default.
    static void setUnitMass(b2Body* body) {
        b2MassData data;
        body->GetMassData(&data);
        // The inertia is scaled along with the mass, keeping the ratio that the shape gives: mass
        // 0.5 with inertia 0.04 becomes 1 with 0.08. This has to come before the mass is
        // overwritten, and the mass must not be zero.
        data.I /= data.mass;
        data.mass = 1.0f;
        body->SetMassData(&data);
    }

    // Owns the bodies; the two vectors below only point into it.
    b2World world_;
    std::vector<b2Body*> characters_;
    std::vector<b2Body*> platforms_;
};

// --- the benchmarks ---

/// How far the bodies got: the least, over the characters (over the platforms), of the farthest
/// each got from where it started.
struct Travel {
    // farthest_ takes its size from start_, not from the parameter, which has been moved from by
    // then. This relies on start_ being declared first.
    explicit Travel(std::vector<glm::vec2> start) : start_(std::move(start)), farthest_(start_.size(), 0.0f) {}
    void note(const std::vector<glm::vec2>& now) {
        // Keeps the maximum, not the latest distance, because the walkers and platforms turn back
        // and may be near their start when the run ends. The positions must come in the same order
        // as at construction.
        for (std::size_t i = 0; i < now.size(); ++i) farthest_[i] = std::max(farthest_[i], glm::length(now[i] - start_[i]));
    }
    bool allMoved(float atLeast) const {
        return std::all_of(farthest_.begin(), farthest_.end(), [atLeast](float d) { return d >= atLeast; });
    }

private:
    std::vector<glm::vec2> start_;
    std::vector<float> farthest_;
};

/// A counter of the time each of `count` things in an iteration took (seconds, shown with a prefix).
benchmark::Counter perEach(double count) {
    // The library multiplies the count by the iterations, divides by the time and inverts the
    // result. Two iterations of 600 frames in 0.12 s give 0.12 / 1200, shown as 100 microseconds.
    return benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Runs 600 frames on a fresh world; false (with the benchmark failed) when nothing happened.
template <class World>
bool runLevel(benchmark::State& state, bool rays) {
    state.PauseTiming();
    // Held by pointer so that the world can be destroyed further down while the timer is paused;
    // building it is kept out of the time as well.
    auto world = std::make_unique<World>();
    Travel travel(world->positions());
    state.ResumeTiming();

    int hits = 0;
    float distances = 0.0f;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Driving comes before the step so that the step resolves the moves just made, and the
        // rays then see the settled positions.
        world->drive(frame);
        world->step();
        if (rays) hits += world->castRays(distances);
        // Samples at frames 49, 99, ..., 599. These include 149 and 199, the last frames before
        // the platforms and the walkers first turn, when they are about farthest out.
        if (frame % 50 == 49) travel.note(world->positions());
    }
    // Keeps the compiler from dropping the ray results as unused.
    benchmark::DoNotOptimize(distances);

    state.PauseTiming();
    const bool moved = travel.allMoved(1.0f);
    // Read before the reset below, which destroys the counter with the world.
    const long notices = world->notices();
    world.reset();
    state.ResumeTiming();
    if (!moved) {
        state.SkipWithError("a character or a platform did not move");
        return false;
    }
    // With 8 rays and 600 frames the count must be exactly 4800, so a single miss fails the run.
    if (rays && hits != static_cast<int>(level().rays.size()) * kFrames) {
        state.SkipWithError("a ray query missed the level");
        return false;
    }
    if (World::kHasNotices && notices == 0) {
        state.SkipWithError("no notices were delivered");
        return false;
    }
    return true;
}

// runLevel has already marked the state as failed when it returns false; the loop still has to be
// left by hand.
template <class World>
void BM_Level(benchmark::State& state) {
    for (auto _ : state) {
        if (!runLevel<World>(state, true)) break;
    }
    state.counters["per_frame"] = perEach(kFrames);
}

// The same run without rays, so the gap between this and BM_Level is the cost of the ray queries.
template <class World>
void BM_Steps(benchmark::State& state) {
    for (auto _ : state) {
        if (!runLevel<World>(state, false)) break;
    }
    state.counters["per_step"] = perEach(kFrames);
}

// The world is built and run for 300 frames before the timed loop, so the rays meet bodies that
// have left their starting places. Nothing moves during the loop, and each iteration repeats the
// same 8 queries.
template <class World>
void BM_Rays(benchmark::State& state) {
    World world;
    for (int frame = 0; frame < kFrames / 2; ++frame) {
        world.drive(frame);
        world.step();
    }
    float distances = 0.0f;
    int hits = 0;
    for (auto _ : state) hits += world.castRays(distances);
    benchmark::DoNotOptimize(distances);
    // Each iteration must add 8 hits: 1000 iterations have to give 8000.
    if (hits != static_cast<int>(state.iterations() * static_cast<benchmark::IterationCount>(level().rays.size()))) {
        state.SkipWithError("a ray query missed the level");
    }
    state.counters["per_ray"] = perEach(static_cast<double>(level().rays.size()));
}

BENCHMARK_TEMPLATE(BM_Level, EngineWorld)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Level, BareWorld)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Steps, EngineWorld)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Steps, BareWorld)->Unit(benchmark::kMillisecond);
// Left in the library's default unit, nanoseconds, as an iteration is only 8 queries and not a
// 600-frame run.
BENCHMARK_TEMPLATE(BM_Rays, EngineWorld);
BENCHMARK_TEMPLATE(BM_Rays, BareWorld);

} // namespace
