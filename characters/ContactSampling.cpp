/*
 * Copies a contact notice into the plain sample the classifiers read. Points that are absent keep
 * their zero defaults, so pointCount has to be checked before p0, p1 or normal is used.
 */
#include "characters/ContactSampling.h"

#include "engine/physics/Collision.h"

namespace game {

ContactSample sampleContact(const engine::Collision& collision, float selfY, float velocityY) {
    ContactSample s;
    s.pointCount = static_cast<int>(collision.contacts.size());
    if (s.pointCount > 0) {
        s.p0 = collision.contacts[0].point;
        s.normal = collision.contacts[0].normal;
    }
    if (s.pointCount > 1) s.p1 = collision.contacts[1].point;
    s.selfY = selfY;
    s.velocityY = velocityY;
    return s;
}

} // namespace game
