#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody2D;

namespace detail {
struct JointRecord;
class JointSet;
} // namespace detail

/// The base of the joints (HingeJoint2D, SliderJoint2D): a constraint that holds `body` to
/// `connectedBody`, or to the world when that is empty. A joint is an object of its own, placed
/// where it acts (a hinge at its pivot, a rail at its track's origin): its object's world
/// placement when the joint is made is the joint's frame.
///
/// The joint is in the world while it is enabled on an active object and both bodies are in the
/// world. It is made at the start of the first physics step in which that holds (so its bodies
/// may be enabled before or after it, in any order), reading its fields and its object's
/// placement then; later changes to the fields or to the joint object's placement do not move it.
/// A body that leaves the world (disabled, hidden, destroyed) takes the joint with it; the joint
/// is made again, from the bodies' placements then, when both are back.
///
/// A body held to the world by a joint that is moved by code (its transform set) is teleported
/// as usual and then pulled back by the joint; move the joint's frame by rebuilding the joint
/// (disable and enable it). Units: metres, seconds, kilograms, degrees.
class Joint2D : public Component {
public:
    /// The body the joint holds; required (a joint without it is never made).
    Ref<Rigidbody2D> body;
    /// The other side; empty: the world. A joint to the world keeps its frame fixed in the world;
    /// a joint to a body moves with that body.
    Ref<Rigidbody2D> connectedBody;
    /// Whether the two bodies still collide with each other.
    bool collideConnected = false;

    /// Whether the joint is in the world now.
    bool connected() const;

    void onEnable() override;
    void onDisable() override;

protected:
    /// Engine-internal: the live joint, or nullptr while it is not made.
    const detail::JointRecord* record() const { return record_; }

private:
    friend class detail::JointSet;
    detail::JointRecord* record_ = nullptr;
};

} // namespace engine
