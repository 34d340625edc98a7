#pragma once
// The scene side of physics: one PhysicsWorld whose bodies belong to Rigidbody2D and collider components. Before
// each step moved transforms are pushed into their bodies (and scaled colliders resized); after it, bodies are
// written back to their transforms and contacts are sent to the components of both objects (stays only to those
// that receive them: Component::SetReceivesContactStays).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/components/RaycastHit2D.hpp"

namespace engine {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class Collision2D;

// Owner of the world the scene's physics components live in. Components attach to Current(): the most recently
// made instance that still exists.
class Physics2D {
public:
    explicit Physics2D(Vector2 gravity = {0, -9.81f});
    // Components still attached lose their bodies (they read as detached afterwards).
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D* Current();

    PhysicsWorld& World() { return world_; }
    const PhysicsWorld& World() const { return world_; }

    // The frame loop's fixed step; a no-op while AutoSimulation is off.
    void Step(float dt) { world_.Step(dt); }
    bool AutoSimulation() const { return world_.AutoSimulation(); }
    void SetAutoSimulation(bool on) { world_.SetAutoSimulation(on); }
    void Simulate(float dt) { world_.Simulate(dt); }

    int NameToLayer(std::string_view name) const { return world_.NameToLayer(name); }
    LayerMask GetMask(std::initializer_list<std::string_view> names) const { return world_.Layers().GetMask(names); }
    void SetLayerName(int layer, std::string name) { world_.SetLayerName(layer, std::move(name)); }
    void SetLayerCollision(int a, int b, bool collide) { world_.SetLayerCollision(a, b, collide); }

    // The world's queries, answered with components (rules as in PhysicsWorld).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter = {}) const;
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         QueryFilter filter = {}) const;
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, QueryFilter filter = {}) const;
    std::vector<Collider2D*> OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                        QueryFilter filter = {}) const;
    std::vector<Collider2D*> OverlapPoint(Vector2 point, QueryFilter filter = {}) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class Collision2D;

    void BeforeStep();
    void AfterStep();
    void OnContact(const ContactEvent& e);
    RaycastHit2D ToHit(const RaycastHit& hit) const;
    std::vector<Collider2D*> ToColliders(const std::vector<PhysicsShape>& shapes) const;
    // A static body at the origin for joints connected to the world.
    PhysicsBody Ground();

    PhysicsWorld world_;
    std::vector<Rigidbody2D*> bodies_;  // kept parents before children, for the write-back
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    PhysicsBody ground_;
    Physics2D* previous_;
};

}  // namespace engine
