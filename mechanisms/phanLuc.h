#pragma once

#include "engine/core/Component.h"

namespace game {

/// A push pad: a trigger area that lifts whatever is in it, by moving its position straight up
/// (velocities are left alone) when it enters and on every physics step while it stays. Any
/// collider counts, whatever its tag.
class phanLuc : public engine::Component {
public:
    static constexpr float kPush = 10.0f; ///< world units per second, upward

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

private:
    void lift(engine::Collider& other);
    /// The time one lift covers: one frame at 60, as walking, so the lift is the same at any
    /// frame rate (and as first tuned at 60).
    float liftTime();
};

} // namespace game
