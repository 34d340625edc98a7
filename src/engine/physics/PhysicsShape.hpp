#pragma once
// Handle of one collider shape fixed to a body, and what it is made from.

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsBody.hpp"

namespace engine {

class PhysicsWorld;

enum class ShapeKind { Circle = 0, Box = 1, Polygon = 2, Edge = 3 };

// Surface of a shape. Pairs mix friction as sqrt(a * b) and bounciness as max(a, b).
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial&) const = default;
};

// Geometry in the body's space, metres.
struct ShapeGeometry {
    ShapeKind kind = ShapeKind::Circle;
    Vector2 offset;
    float radius = 0.5f;          // Circle
    Vector2 size{1, 1};           // Box: full width and height
    float angle = 0;              // Box: degrees
    std::vector<Vector2> points;  // Polygon: convex, 3 to 8 points; Edge: a polyline of 2 or more points

    static ShapeGeometry Circle(float radius, Vector2 offset = {});
    static ShapeGeometry Box(Vector2 size, Vector2 offset = {}, float angleDegrees = 0);
    static ShapeGeometry Polygon(std::vector<Vector2> points, Vector2 offset = {});
    static ShapeGeometry Edge(std::vector<Vector2> points, Vector2 offset = {});

    // The same shape under a scale: a circle takes the larger of |x| and |y| (it stays a circle), the others scale
    // per axis. Offsets scale too.
    ShapeGeometry Scaled(Vector2 scale) const;

    bool operator==(const ShapeGeometry&) const = default;
};

// Everything a shape starts with.
struct ShapeDef {
    ShapeGeometry geometry;
    PhysicsMaterial material;
    float density = 1;
    bool isTrigger = false;  // reports overlaps, exerts no force
    int layer = 0;
    // Shapes sharing a negative group never collide; sharing a positive one always do, whatever the layers.
    // 0: layers decide. Lets a ring of small bodies ignore itself.
    std::int16_t collisionGroup = 0;
    bool enabled = true;
    // Stay events of its contacts. Every resting pair stays every step, so a pair whose two shapes both turn
    // them off sends none (its enters and exits still come).
    bool reportsStays = true;
    std::uintptr_t userData = 0;
};

// Value handle of a shape; cheap to copy, compares by identity.
class PhysicsShape {
public:
    PhysicsShape() = default;

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const PhysicsShape& o) const = default;
    PhysicsWorld* World() const { return world_; }

    PhysicsBody Body() const;

    const ShapeGeometry& Geometry() const;
    // New geometry. A change that keeps the kind (and the vertex count) is made in place, so contacts already
    // touching continue without exit and enter; anything else rebuilds the shape. Geometry Box2D cannot take (a
    // polygon that is not convex or has no area, a box or circle of zero size) leaves the shape out of the world,
    // with a warning, until a usable geometry is set.
    void SetGeometry(const ShapeGeometry& geometry);
    // True while the shape takes part in the world (enabled and with usable geometry).
    bool IsActive() const;

    bool IsTrigger() const;
    void SetTrigger(bool on);
    PhysicsMaterial Material() const;
    void SetMaterial(PhysicsMaterial material);
    float Density() const;
    void SetDensity(float density);
    int Layer() const;
    void SetLayer(int layer);
    std::int16_t CollisionGroup() const;
    void SetCollisionGroup(std::int16_t group);
    // A disabled shape leaves the world (its touching contacts end) and comes back when enabled.
    bool Enabled() const;
    void SetEnabled(bool on);

    bool ReportsStays() const;
    void SetReportsStays(bool on);

    // Point inside the shape (world space); false for an inactive shape.
    bool ContainsPoint(Vector2 worldPoint) const;

    std::uintptr_t UserData() const;
    void SetUserData(std::uintptr_t data);

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class PhysicsJoint;
    PhysicsShape(PhysicsWorld* world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}
    PhysicsWorld* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
