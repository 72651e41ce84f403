#pragma once

// Engine-internal: what colliders moved by code may not press bodies into. The still world is every
// solid fixture of a static body that was not moved in the current step: terrain, and level pieces
// at rest.

#include <box2d/box2d.h>

namespace engine::detail {

/// Whether `fixture` belongs to the still world in the step being taken.
bool isStill(const b2Fixture& fixture);

/// A body that pushes without being pushed back and is on the move: a static or kinematic body
/// moved by code in this step, or a kinematic one with a velocity.
bool isMover(const b2Body& body);

/// Whether a push on dynamic `body` along `push` (from the pusher towards the body) would press it
/// into the still world: it touches still geometry that pushes back from the other side. `except`
/// is the pusher's own contact.
bool pinnedAgainst(const b2Body& body, b2Vec2 push, const b2Contact* except);

} // namespace engine::detail
