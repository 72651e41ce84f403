#pragma once

// Engine-internal: colliders moved by code never crush a body. A mover presses a dynamic body only
// where that body can give way; against anything that never gives way (static and kinematic
// colliders: terrain, level pieces, other movers) it passes through instead.

#include <box2d/box2d.h>

namespace engine::detail {

/// A body that pushes without being pushed back and is on the move: a static or kinematic body
/// moved by code in this step, or a kinematic one with a velocity.
bool isMover(const b2Body& body);

/// Whether a push on dynamic `body` along `push` (from the pusher towards the body) would press it
/// against something that never gives way, touching it from the other side. `except` is the
/// pusher's own contact.
bool pinnedAgainst(const b2Body& body, b2Vec2 push, const b2Contact* except);

} // namespace engine::detail
