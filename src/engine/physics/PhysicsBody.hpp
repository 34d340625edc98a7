#pragma once
// Handle of one rigid body of a PhysicsWorld, and what it is made from.
//
// Units: metres, seconds, kilograms; angles in degrees (angular velocity in degrees per second), like the
// transforms the bodies drive. A handle whose body was destroyed reads as invalid: getters return defaults and
// setters do nothing.

#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode { Force = 0, Impulse = 1 };

// Everything a body starts with.
struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 velocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;  // false: the body is out of the world (no contacts, no queries) until switched on
    bool allowSleep = true;
    bool awake = true;
    bool bullet = false;  // continuous collision against other moving bodies, for fast small bodies
    // Automatic mass comes from the shapes' densities; otherwise `mass` is kept whatever shapes are added,
    // with the rotational inertia scaled to match.
    bool autoMass = false;
    float mass = 1;
    std::uintptr_t userData = 0;
};

// Value handle of a body; cheap to copy, compares by identity.
class PhysicsBody {
public:
    PhysicsBody() = default;

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const PhysicsBody& o) const = default;
    PhysicsWorld* World() const { return world_; }

    BodyType Type() const;
    void SetType(BodyType type);
    bool Simulated() const;
    void SetSimulated(bool on);

    Vector2 Position() const;
    float Rotation() const;
    // Teleports: no sweep in between, contacts are found again at the next step.
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    void SetTransform(Vector2 position, float degrees);
    // World position of the centre of mass.
    Vector2 WorldCenterOfMass() const;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Velocity of the body's material at a world point.
    Vector2 VelocityAtPoint(Vector2 worldPoint) const;

    float GravityScale() const;
    void SetGravityScale(float scale);
    float LinearDrag() const;
    void SetLinearDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    bool FreezeRotation() const;
    void SetFreezeRotation(bool on);
    bool IsBullet() const;
    void SetBullet(bool on);

    bool AutoMass() const;
    void SetAutoMass(bool on);
    // Current mass (0 for static and kinematic bodies).
    float Mass() const;
    // Sets a fixed mass (implies AutoMass false); values below 0.0001 are raised to it.
    void SetMass(float mass);

    // Force applies over the next step; Impulse changes the velocity at once. Both wake the body.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();
    bool SleepingAllowed() const;
    void SetSleepingAllowed(bool on);

    std::uintptr_t UserData() const;
    void SetUserData(std::uintptr_t data);

private:
    friend class PhysicsWorld;
    friend class PhysicsShape;
    friend class PhysicsJoint;
    PhysicsBody(PhysicsWorld* world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}
    PhysicsWorld* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
