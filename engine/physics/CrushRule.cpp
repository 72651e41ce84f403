#include "engine/physics/CrushRule.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine::detail {

namespace {

// Pushes from sides closer than this to opposite count as pressing from both sides.
constexpr float kOpposite = -0.5f;

/// The normal of a touching contact, pointing from the fixture that is not on `body` towards it.
b2Vec2 normalTowards(const b2Contact& contact, const b2Body& body) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold); // from A towards B
    return contact.GetFixtureB()->GetBody() == &body ? manifold.normal : -manifold.normal;
}

bool neverGivesWay(const b2Fixture& fixture) {
    return !fixture.IsSensor() && fixture.GetBody()->GetType() != b2_dynamicBody;
}

} // namespace

bool isMover(const b2Body& body) {
    if (body.GetType() == b2_dynamicBody) return false;
    if (body.GetType() == b2_kinematicBody &&
        (body.GetLinearVelocity().LengthSquared() > 0.0f || body.GetAngularVelocity() != 0.0f)) {
        return true;
    }
    const b2Fixture* any = body.GetFixtureList();
    return any && recordOf(any)->body->movedThisStep;
}

bool pinnedAgainst(const b2Body& body, b2Vec2 push, const b2Contact* except) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        const b2Contact* c = edge->contact;
        if (c == except || !c->IsTouching() || !c->IsEnabled()) continue;
        const b2Fixture* other = c->GetFixtureA()->GetBody() == &body ? c->GetFixtureB() : c->GetFixtureA();
        if (neverGivesWay(*other) && b2Dot(normalTowards(*c, body), push) < kOpposite) return true;
    }
    return false;
}

} // namespace engine::detail
