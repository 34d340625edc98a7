#pragma once
// Rigidbody2D: puts its object under physics. Its body follows the transform's world position and rotation;
// colliders on the object and its children (down to the next Rigidbody2D) shape it.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsBody.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Collider2D;
class Physics2D;
class Transform;

// Component of a dynamic, kinematic or static body. Settings made before the body exists are kept for it.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType GetBodyType() const;
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return GetBodyType() == BodyType::Kinematic; }
    bool Simulated() const;
    void SetSimulated(bool on);

    // The body's own placement (the transform gets it after each step).
    Vector2 Position() const;
    float Rotation() const;
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const;
    void SetGravityScale(float scale);
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const;
    void SetUseAutoMass(bool on);
    float LinearDrag() const;
    void SetLinearDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    bool FreezeRotation() const;
    void SetFreezeRotation(bool on);

    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    bool IsAwake() const;
    void WakeUp();
    void Sleep();
    bool SleepingAllowed() const { return def_.allowSleep; }
    void SetSleepingAllowed(bool on);

    // Invalid until Awake and after destruction (or without a Physics2D).
    PhysicsBody Body() const { return body_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;

    void PushTransform();
    void Detach();  // the world went away

    BodyDef def_;
    PhysicsBody body_;
    Physics2D* physics_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::uint64_t seenVersion_ = 0;
    Transform* transform_ = nullptr;  // the object's, for the per-step checks
    int depth_ = 0;
};

}  // namespace engine
