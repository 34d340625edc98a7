#pragma once
// What a component is told of a solid contact: the other collider and body, points, normal, speed.

#include <array>
#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;
class PhysicsWorld;

// One point of a contact, in world space.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // unit, from the other collider toward the receiving one
};

// A solid contact as seen by the receiving object; valid for the call only.
class Collision2D {
public:
    // The other side. Null in an exit whose other collider was destroyed before the exit was dispatched.
    Collider2D* GetCollider() const { return collider_; }
    Rigidbody2D* GetRigidbody() const { return rigidbody_; }  // null for a collider without a body of its own
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
    // The receiving side's own collider and body.
    Collider2D& GetOtherCollider() const { return *otherCollider_; }
    Rigidbody2D* GetOtherRigidbody() const { return otherRigidbody_; }

    // Points of Enter and Stay (none in Exit).
    int ContactCount() const { return contactCount_; }
    const ContactPoint2D& GetContact(int index) const {
        if (lazy_) Resolve();
        return contacts_[static_cast<std::size_t>(index)];
    }
    // The other body's velocity minus the receiver's at the contact, as they met (Enter) or now (Stay).
    Vector2 RelativeVelocity() const {
        if (lazy_) Resolve();
        return relativeVelocity_;
    }

private:
    friend class Physics2D;
    void Resolve() const;

    Collider2D* collider_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Collider2D* otherCollider_ = nullptr;
    Rigidbody2D* otherRigidbody_ = nullptr;
    int contactCount_ = 0;
    // A stay's points and velocity are computed on first read: most receivers never look.
    mutable std::array<ContactPoint2D, 2> contacts_{};
    mutable Vector2 relativeVelocity_;
    mutable const PhysicsWorld* lazy_ = nullptr;  // set while they wait
    std::uint64_t serial_ = 0;                    // the world's event they belong to
};

}  // namespace engine
