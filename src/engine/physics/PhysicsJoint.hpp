#pragma once
// Handle of one joint between two bodies, and what it is made from.

#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsBody.hpp"

namespace engine {

// Spring: a distance spring of `frequency` Hz and `dampingRatio` (frequency 0 makes it rigid at `distance`).
// Distance: keeps the anchors at `distance` (with maxDistanceOnly, at most `distance`).
// Hinge: a pin at the anchors, with optional motor and angle limits.
// Fixed: welds the bodies as they stand at anchorB (anchorA is taken from it; soft when frequency > 0).
enum class JointKind { Spring = 0, Distance = 1, Hinge = 2, Fixed = 3 };

struct JointDef {
    JointKind kind = JointKind::Spring;
    PhysicsBody bodyA;
    PhysicsBody bodyB;
    Vector2 anchorA;  // in bodyA's space
    Vector2 anchorB;  // in bodyB's space
    bool collideConnected = false;
    // Spring and Distance.
    float distance = 1;
    bool maxDistanceOnly = false;
    // Spring and Fixed: stiffness as a frequency with a damping ratio; the stiffness follows the bodies' masses.
    float frequency = 1;
    float dampingRatio = 0;
    // Hinge, angles in degrees from the bodies' relative angle when the joint is made.
    bool useMotor = false;
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
    bool useLimits = false;
    float lowerAngle = 0;
    float upperAngle = 0;
};

// Value handle of a joint; cheap to copy, compares by identity. Destroying either body destroys the joint.
class PhysicsJoint {
public:
    PhysicsJoint() = default;

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const PhysicsJoint& o) const = default;

    JointKind Kind() const;
    PhysicsBody BodyA() const;
    PhysicsBody BodyB() const;

    // Spring and Distance.
    float Distance() const;
    void SetDistance(float distance);
    // Spring and Fixed.
    float Frequency() const;
    void SetFrequency(float hertz);
    float DampingRatio() const;
    void SetDampingRatio(float ratio);
    // Hinge.
    float Angle() const;  // degrees
    void SetMotor(bool on, float speedDegreesPerSecond, float maxTorque);
    void SetLimits(bool on, float lowerDegrees, float upperDegrees);

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class PhysicsShape;
    PhysicsJoint(PhysicsWorld* world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}
    PhysicsWorld* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
