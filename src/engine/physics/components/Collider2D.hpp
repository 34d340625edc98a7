#pragma once
// Collider2D: the base of the collider components. A collider shapes the nearest Rigidbody2D on its object or
// above it, or, without one, a static body of its own at its transform. It follows its transform's world scale:
// a piece that grows grows its collider.

#include <cstdint>

#include "engine/physics/PhysicsShape.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Physics2D;
class Transform;
class Rigidbody2D;

// Base of CircleCollider2D, BoxCollider2D, PolygonCollider2D and EdgeCollider2D. Its layer is its object's.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return def_.isTrigger; }
    void SetTrigger(bool on);
    PhysicsMaterial Material() const { return def_.material; }
    void SetMaterial(PhysicsMaterial material);
    float Density() const { return def_.density; }
    void SetDensity(float density);
    Vector2 Offset() const { return def_.geometry.offset; }
    void SetOffset(Vector2 offset);
    // Colliders sharing a negative group never touch one another (a soft body's ring of small bodies).
    std::int16_t CollisionGroup() const { return def_.collisionGroup; }
    void SetCollisionGroup(std::int16_t group);

    // The Rigidbody2D this collider shapes; null when it stands on its own static body.
    Rigidbody2D* AttachedRigidbody() const { return rigidbody_; }
    // Invalid while not attached (before OnEnable, without a Physics2D, after destruction).
    PhysicsShape Shape() const { return shape_; }
    bool OverlapPoint(Vector2 worldPoint) const { return shape_.ContainsPoint(worldPoint); }

protected:
    // Its shape reports stays only while its object or its body's object has a component that receives them.
    Collider2D() { def_.reportsStays = false; }
    // Geometry before the transform's scale, in the collider's own space (the offset included).
    ShapeGeometry& LocalGeometry() { return def_.geometry; }
    const ShapeGeometry& LocalGeometry() const { return def_.geometry; }
    // Subclasses call this after changing the local geometry.
    void GeometryChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Rigidbody2D;

    // Onto the nearest live Rigidbody2D, or an own static body. Keeps the shape when it already stands there.
    void Attach();
    // The rigidbody's body is being destroyed: the shape goes with it.
    void LoseBody();
    void Detach();   // the world went away
    void Refresh();  // geometry (scale, placement under the body) and layer, from the transforms
    bool WantsStays() const;
    void RefreshStays();  // whether the shape reports stays, from the objects its contacts reach
    ShapeGeometry BodySpaceGeometry() const;
    void DestroyOwnBody();

    ShapeDef def_;
    PhysicsShape shape_;
    PhysicsBody ownBody_;  // static body when no Rigidbody2D is above
    Rigidbody2D* rigidbody_ = nullptr;
    Physics2D* physics_ = nullptr;
    std::uint64_t seenVersion_ = 0;
    Transform* transform_ = nullptr;  // the object's, for the per-step checks
};

}  // namespace engine
