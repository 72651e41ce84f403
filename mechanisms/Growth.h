#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Freezing and melting widen the object they grow by this much of horizontal scale per rendered
/// frame, whatever the frame's length.
inline constexpr float kGrowthPerFrame = 0.02f;

/// One frame of a freeze or a melt: shows `grown` and widens it by kGrowthPerFrame. True when it
/// has reached `scaleMax`, which it is then set to exactly (its other scales never change).
bool growOneFrame(engine::GameObject& grown, float scaleMax);

/// The end of a change: `piece` is switched off for good. What rides it (a body of its own that
/// became its child by landing on it) is let go first, where it stands, so that it stays in the
/// level and meets what has grown in the piece's place.
void retire(engine::GameObject& piece);

} // namespace game
