/*
 * Decides from one contact sample whether a touch is nothing, a landing or a wall, changing no
 * game object itself. Contact begin and contact persist have separate classifiers because persist
 * also looks at the vertical speed and can yield a revive point. A contact point at or above the
 * character's own y never gives a landing.
 */
#include "characters/ContactRules.h"

namespace game {

namespace {
constexpr float kRisingSpeed = 0.1f;
glm::vec3 revivePointAbove(glm::vec2 p) { return {p.x, p.y + 1.0f, 0.0f}; }
} // namespace

ContactOutcome classifyBegin(const ContactSample& c) {
    if (c.pointCount == 1) {
        if (c.p0.y >= c.selfY) return ContactOutcome::Nothing;
        return isWallNormal(c.normal) ? ContactOutcome::Wall : ContactOutcome::Land;
    }
    if (c.pointCount == 2) {
        // The comparison is exact: heights of 1.0 and 1.01 already make a wall.
        if (c.p0.y != c.p1.y) return ContactOutcome::Wall;
        return c.p0.y < c.selfY ? ContactOutcome::Land : ContactOutcome::Nothing;
    }
    return ContactOutcome::Nothing;
}

PersistResult classifyPersist(const ContactSample& c) {
    PersistResult r;
    if (c.pointCount == 1 && c.p0.y < c.selfY) {
        // Set before the speed test, so a rising body still moves its revive point. A contact at
        // (3, 2) gives (3, 3, 0).
        r.revivePoint = revivePointAbove(c.p0);
        if (c.velocityY > kRisingSpeed) return r;
        r.outcome = isWallNormal(c.normal) ? ContactOutcome::Wall : ContactOutcome::Land;
        return r;
    }
    if (c.pointCount == 2 && c.p0.y == c.p1.y) {
        // Level points on a rising body make a wall whatever their height. Two points at different
        // heights skip this block and give Nothing, unlike at contact begin.
        if (c.velocityY > kRisingSpeed) {
            r.outcome = ContactOutcome::Wall;
        } else if (c.p0.y < c.selfY) {
            r.revivePoint = revivePointAbove(c.p0);
            r.outcome = ContactOutcome::Land;
        }
    }
    return r;
}

ContactOutcome classifyPersistTestBody(const ContactSample& c) {
    if (c.pointCount == 1) {
        if (c.velocityY > kRisingSpeed || c.p0.y >= c.selfY) return ContactOutcome::Nothing;
        return isWallNormal(c.normal) ? ContactOutcome::Wall : ContactOutcome::Land;
    }
    if (c.pointCount == 2) {
        if (c.p0.y != c.p1.y) return ContactOutcome::Wall;
        if (c.velocityY > kRisingSpeed) return ContactOutcome::Nothing;
        return c.p0.y < c.selfY ? ContactOutcome::Land : ContactOutcome::Nothing;
    }
    return ContactOutcome::Nothing;
}

} // namespace game
