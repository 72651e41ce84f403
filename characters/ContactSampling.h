#pragma once

#include "characters/ContactRules.h"

namespace engine {
struct Collision;
}

namespace game {

/// Reads what the contact rules look at from a contact notice: the first one or two points and
/// the first point's normal, with the body's own height and vertical speed.
ContactSample sampleContact(const engine::Collision& collision, float selfY, float velocityY);

} // namespace game
