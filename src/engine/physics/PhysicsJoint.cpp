/*
 * Reads and changes a joint through a handle that is looked up in the world on each access. The
 * JointDef in the record holds the settings in user units and answers most getters; hinge and
 * length changes are passed on to the Box2D joint at once. Frequency and damping are only stored,
 * and the record is marked so that the stiffness gets worked out again.
 */
#include "engine/physics/PhysicsJoint.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace engine {

using namespace physics_detail;

// Declares r in the caller's scope. The last return has no semicolon, so the one after the macro
// call ends it, with or without a fallback.
#define ENGINE_JOINT_RECORD(fallback)                                              \
    JointRecord* r = world_ ? world_->impl_->Joint(index_, generation_) : nullptr; \
    if (!r) return fallback

bool PhysicsJoint::IsValid() const {
    return world_ && world_->impl_->Joint(index_, generation_) != nullptr;
}

JointKind PhysicsJoint::Kind() const {
    ENGINE_JOINT_RECORD(JointKind::Spring);
    return r->def.kind;
}

PhysicsBody PhysicsJoint::BodyA() const {
    ENGINE_JOINT_RECORD(PhysicsBody{});
    return r->def.bodyA;
}

PhysicsBody PhysicsJoint::BodyB() const {
    ENGINE_JOINT_RECORD(PhysicsBody{});
    return r->def.bodyB;
}

float PhysicsJoint::Distance() const {
    ENGINE_JOINT_RECORD(0.0f);
    return r->def.distance;
}

void PhysicsJoint::SetDistance(float distance) {
    ENGINE_JOINT_RECORD();
    // Only these two kinds are backed by a b2DistanceJoint, so this test is what makes the cast
    // below valid.
    if (r->def.kind != JointKind::Spring && r->def.kind != JointKind::Distance) return;
    r->def.distance = distance;
    auto* j = static_cast<b2DistanceJoint*>(r->joint);
    // Box2D raises very short lengths to its slop and returns the length it took; Distance() still
    // reports the requested one.
    float length = j->SetLength(distance);
    if (r->def.kind == JointKind::Distance) {
        j->SetMinLength(r->def.maxDistanceOnly ? 0.0f : length);
        j->SetMaxLength(length);
    } else {
        r->appliedFrequency = -1;  // rigid springs take the new length as their range
    }
    // A sleeping pair is not solved and would stay at the old distance.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float PhysicsJoint::Frequency() const {
    ENGINE_JOINT_RECORD(0.0f);
    return r->def.frequency;
}

void PhysicsJoint::SetFrequency(float hertz) {
    ENGINE_JOINT_RECORD();
    r->def.frequency = std::max(0.0f, hertz);
    // SetFrequency stores nothing below 0, so -1 matches no frequency it sets and marks the
    // applied stiffness as stale.
    r->appliedFrequency = -1;
}

float PhysicsJoint::DampingRatio() const {
    ENGINE_JOINT_RECORD(0.0f);
    return r->def.dampingRatio;
}

void PhysicsJoint::SetDampingRatio(float ratio) {
    ENGINE_JOINT_RECORD();
    r->def.dampingRatio = std::max(0.0f, ratio);
    // Stiffness and damping are applied together, so a new ratio uses the same mark.
    r->appliedFrequency = -1;
}

float PhysicsJoint::Angle() const {
    ENGINE_JOINT_RECORD(0.0f);
    if (r->def.kind != JointKind::Hinge) return 0.0f;
    // Angle of B relative to A, less the joint's reference angle.
    return static_cast<b2RevoluteJoint*>(r->joint)->GetJointAngle() * math::kRad2Deg;
}

void PhysicsJoint::SetMotor(bool on, float speedDegreesPerSecond, float maxTorque) {
    ENGINE_JOINT_RECORD();
    if (r->def.kind != JointKind::Hinge) return;
    r->def.useMotor = on;
    r->def.motorSpeed = speedDegreesPerSecond;
    r->def.maxMotorTorque = maxTorque;
    auto* j = static_cast<b2RevoluteJoint*>(r->joint);
    j->EnableMotor(on);
    // The record keeps degrees, Box2D gets radians: 90 becomes about 1.571.
    j->SetMotorSpeed(speedDegreesPerSecond * math::kDeg2Rad);
    j->SetMaxMotorTorque(maxTorque);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void PhysicsJoint::SetLimits(bool on, float lowerDegrees, float upperDegrees) {
    ENGINE_JOINT_RECORD();
    if (r->def.kind != JointKind::Hinge) return;
    r->def.useLimits = on;
    r->def.lowerAngle = std::min(lowerDegrees, upperDegrees);
    r->def.upperAngle = std::max(lowerDegrees, upperDegrees);
    auto* j = static_cast<b2RevoluteJoint*>(r->joint);
    j->EnableLimit(on);
    // Box2D asserts lower <= upper, hence the sorting above: (45, -45) is stored as -45 to 45.
    j->SetLimits(r->def.lowerAngle * math::kDeg2Rad, r->def.upperAngle * math::kDeg2Rad);
}

#undef ENGINE_JOINT_RECORD

}  // namespace engine
