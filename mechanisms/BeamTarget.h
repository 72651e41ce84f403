#pragma once

#include "engine/core/Component.h"

namespace game {

struct BeamHit;

/// The look of a beam target (tag "pos"): its lit frame shows while a beam has just switched its
/// driven object on, easing in and out. Looks only: the beams keep their own flags.
class BeamTarget : public engine::Component {
public:
    /// A beam switched its flag on at this target in this frame (called from the beams' update).
    void light() { litThisFrame_ = true; }

    void lateUpdate() override;

private:
    bool litThisFrame_ = false;
    float glow_ = 0.0f;
};

/// Lights the target the hit is on, when it is one.
void lightTarget(const BeamHit& hit);

} // namespace game
