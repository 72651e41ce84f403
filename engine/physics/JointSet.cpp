/*
 * Keeps one owned record per added joint and makes the Box2D joint from it once the bodies allow.
 * add only creates the record; connect tries every record whose `made` is null, so a joint that
 * can't be made yet is simply tried again at the next call. A Box2D joint ends through remove,
 * which drops the record too, or through SayGoodbye, which keeps the record so that connect can
 * make the joint anew.
 */
#include "engine/physics/JointSet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/SliderJoint2D.h"

namespace engine::detail {

namespace {

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }

bool allFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

/// The Box2D body of a body that is in the world, else nullptr.
b2Body* inWorld(const Rigidbody2D* rb) {
    const BodyRecord* record = rb ? bodyRecordOf(*rb) : nullptr;
    return record ? record->body : nullptr;
}

} // namespace

void JointSet::add(Joint2D& joint) {
    if (joint.record_) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint.record_ = record.get();
    records_.push_back(std::move(record));
}

void JointSet::remove(Joint2D& joint, b2World& world) {
    JointRecord* record = joint.record_;
    if (!record) return;
    // Must come before the erase below, which frees the record holding this pointer. Box2D does
    // not call SayGoodbye for a joint destroyed explicitly.
    if (record->made) world.DestroyJoint(record->made);
    joint.record_ = nullptr;
    std::erase_if(records_, [record](const auto& r) { return r.get() == record; });
}

void JointSet::connect(b2World& world, b2Body* worldBody) {
    for (const auto& record : records_) {
        if (!record->made) record->made = make(*record, world, worldBody);
    }
}

// Box2D calls this when destroying a body takes its joints along. Clearing `made` keeps remove
// from destroying the joint a second time and lets connect make it again.
void JointSet::SayGoodbye(b2Joint* joint) {
    for (const auto& record : records_) {
        if (record->made == joint) record->made = nullptr;
    }
}

void JointSet::report(JointRecord& record, const char* problem) {
    // One flag covers all problems of a record, so only the first is logged; otherwise a joint
    // that can't be made would log at every connect. Removing and adding the joint gives a new
    // record and a clear flag.
    if (record.reportedProblem) return;
    record.reportedProblem = true;
    log_.error("joint '" + record.joint->gameObject().name() + "': " + problem);
}

b2Joint* JointSet::make(JointRecord& record, b2World& world, b2Body* worldBody) {
    const Joint2D& joint = *record.joint;
    b2Body* b = inWorld(joint.body.get());
    if (!b) return nullptr;
    // A connected body that is set but not in the world leaves `a` null, so the joint waits
    // instead of being fixed to the world.
    b2Body* a = joint.connectedBody ? inWorld(joint.connectedBody.get()) : worldBody;
    if (!a) return nullptr;
    if (a == b) {
        report(record, "its body and its connected body are the same; it is not made");
        return nullptr;
    }
    const Affine2 frame = shapes::planarPart(joint.transform().localToWorld());
    const b2Vec2 anchor = toB2(frame.translation);

    if (const auto* hinge = dynamic_cast<const HingeJoint2D*>(&joint)) {
        if (!allFinite({hinge->lowerAngle, hinge->upperAngle, hinge->motorSpeed, hinge->maxMotorTorque})) {
            report(record, "a limit or motor value is not a finite number; it is not made");
            return nullptr;
        }
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = joint.collideConnected;
        // Both anchors come from the same world point, so the hinge starts with no gap to close.
        def.localAnchorA = a->GetLocalPoint(anchor);
        def.localAnchorB = b->GetLocalPoint(anchor);
        def.referenceAngle = 0.0f; // angles read as the body's turn against the connected side
        def.enableLimit = hinge->useLimits;
        if (hinge->useLimits && !(hinge->lowerAngle <= hinge->upperAngle)) {
            report(record, "lowerAngle is above upperAngle; the limits are off");
            def.enableLimit = false;
        }
        // Box2D takes radians: a limit of 90 degrees becomes about 1.571.
        def.lowerAngle = glm::radians(hinge->lowerAngle);
        def.upperAngle = glm::radians(hinge->upperAngle);
        def.enableMotor = hinge->useMotor;
        def.motorSpeed = glm::radians(hinge->motorSpeed);
        // A negative torque counts as 0, which leaves the motor without effect.
        def.maxMotorTorque = std::max(0.0f, hinge->maxMotorTorque);
        return world.CreateJoint(&def);
    }
    if (const auto* slider = dynamic_cast<const SliderJoint2D*>(&joint)) {
        if (!allFinite({slider->axis.x, slider->axis.y, slider->lowerTranslation, slider->upperTranslation,
                        slider->motorSpeed, slider->maxMotorForce})) {
            report(record, "its axis, a limit or a motor value is not a finite number; it is not made");
            return nullptr;
        }
        // The axis turns with the joint's object: (1, 0) on an object rotated by 90 degrees
        // becomes (0, 1). Its length is normalized away below, so the object's scale does not
        // stretch the limits, which stay in metres.
        glm::vec2 axis = frame.linear * slider->axis;
        if (!(glm::length(axis) > 1e-6f)) {
            report(record, "its axis is zero; the rail runs along x");
            axis = frame.linear * glm::vec2(1.0f, 0.0f);
        }
        b2PrismaticJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = joint.collideConnected;
        def.localAnchorA = a->GetLocalPoint(anchor);
        // Translation is therefore measured from the joint object's position: a body placed 2 m
        // along the axis starts at 2, not 0, and the limits count from the same origin.
        def.localAnchorB.SetZero(); // the body's origin runs on the rail
        def.localAxisA = a->GetLocalVector(toB2(glm::normalize(axis)));
        // The slider locks rotation, so the present difference is taken as the rest angle: a body
        // at 30 degrees on a side at 10 keeps its 20. With 0 here, as for the hinge, it would be
        // twisted into line.
        def.referenceAngle = b->GetAngle() - a->GetAngle();
        def.enableLimit = slider->useLimits;
        if (slider->useLimits && !(slider->lowerTranslation <= slider->upperTranslation)) {
            report(record, "lowerTranslation is above upperTranslation; the limits are off");
            def.enableLimit = false;
        }
        def.lowerTranslation = slider->lowerTranslation;
        def.upperTranslation = slider->upperTranslation;
        def.enableMotor = slider->useMotor;
        def.motorSpeed = slider->motorSpeed;
        def.maxMotorForce = std::max(0.0f, slider->maxMotorForce);
        return world.CreateJoint(&def);
    }
    // A joint of any other type is never made, and nothing is logged.
    return nullptr;
}

} // namespace engine::detail
