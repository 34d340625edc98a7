#pragma once
// Inside of PhysicsWorld: the Box2D world, the slot tables behind the handles, the contact queue. Only the
// physics sources include this; nothing outside the module sees Box2D.

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

namespace physics_detail {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

struct BodyRecord {
    b2Body* body = nullptr;  // null: free slot
    std::uint32_t generation = 1;
    bool autoMass = false;
    float mass = 1;
    std::uintptr_t userData = 0;
    std::vector<std::uint32_t> shapes;
};

struct ShapeRecord {
    bool alive = false;
    std::uint32_t generation = 1;
    std::uint32_t body = 0;
    ShapeDef def;
    bool geometryUsable = true;
    // One fixture, except an edge polyline (one per segment): Box2D's chain edges are one-sided.
    std::vector<b2Fixture*> fixtures;
};

struct JointRecord {
    b2Joint* joint = nullptr;  // null: free slot
    std::uint32_t generation = 1;
    JointDef def;
    float appliedFrequency = -1;  // stiffness is recomputed when masses or settings change
    float appliedMassA = -1, appliedMassB = -1;
};

// Identity of one side of a contact, taken when Box2D reported it.
struct ContactSide {
    std::uint32_t shape = 0, shapeGeneration = 0, body = 0, bodyGeneration = 0;
};

struct PendingContact {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    ContactSide a, b;
    int pointCount = 0;
    b2Vec2 points[2]{};
    b2Vec2 normal{0, 0};            // from a to b
    b2Vec2 relativeVelocity{0, 0};  // b minus a
    // A solid stay whose points, normal and velocity are not computed yet (they are, from this contact, when first
    // read or before anything can change the world). Null once they are.
    const b2Contact* lazy = nullptr;
};

// Box2D shapes made from a geometry, before they become fixtures.
struct BuiltShape {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    const b2Shape* Get() const;
};

// False when Box2D cannot take the geometry.
bool BuildShapes(const ShapeGeometry& geometry, std::vector<BuiltShape>& out);

}  // namespace physics_detail

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    Impl(PhysicsWorld& owner, Vector2 gravity);

    PhysicsWorld& owner;
    b2World world;
    std::vector<physics_detail::BodyRecord> bodies;
    std::vector<std::uint32_t> freeBodies;
    std::vector<physics_detail::ShapeRecord> shapes;
    std::vector<std::uint32_t> freeShapes;
    std::vector<physics_detail::JointRecord> joints;
    std::vector<std::uint32_t> freeJoints;
    std::vector<physics_detail::PendingContact> queue;
    std::vector<const b2Contact*> begunThisStep;  // sorted after the step
    ContactHandler handler;
    ContactHandler nextHandler;  // set during a dispatch, taken between events
    bool handlerChanged = false;
    // The handler takes a stay's points on request (StayDetail::OnRequest); else every event comes complete.
    bool handlerLazy = false, nextHandlerLazy = false;
    // Lazy stays wait in the queue from `next` on, and in `current` (the event being delivered) while set.
    bool lazyStays = false;
    physics_detail::PendingContact* current = nullptr;
    bool currentFromA = false;
    std::uint64_t currentSerial = 0;  // tells a Collision2D whether `current` is still its event
    std::size_t next = 0;
    std::function<void()> beforeStep, afterStep;
    bool dispatching = false;
    int liveBodies = 0;
    int stayReporters = 0;  // live shapes with reportsStays

    // Lookups through a handle's index and generation; null when stale.
    physics_detail::BodyRecord* Body(std::uint32_t index, std::uint32_t generation);
    physics_detail::ShapeRecord* Shape(std::uint32_t index, std::uint32_t generation);
    physics_detail::JointRecord* Joint(std::uint32_t index, std::uint32_t generation);
    bool SideAlive(const physics_detail::ContactSide& side) const;
    // The side's shape's user data; 0 once the shape is gone.
    std::uintptr_t ShapeUserData(const physics_detail::ContactSide& side) const;

    void ApplyMass(physics_detail::BodyRecord& body);
    void CreateFixtures(std::uint32_t shapeIndex);
    void DestroyFixtures(physics_detail::ShapeRecord& shape);
    void SetGeometry(std::uint32_t shapeIndex, const ShapeGeometry& geometry);
    void Refilter(physics_detail::ShapeRecord& shape);
    void ResetContactMaterials(physics_detail::ShapeRecord& shape);
    void RefreshJointStiffness();
    void FreeShapeSlot(std::uint32_t index);
    physics_detail::ContactSide SideOf(b2Fixture* fixture) const;
    void CollectStays();
    // Whether a step of dt needs continuous collision: some moving body may pass through a thin static shape.
    bool NeedsContinuous(float dt) const;
    // Computes a lazy stay's points, normal and velocity, as CollectStays would have at the end of the step.
    static void Resolve(physics_detail::PendingContact& e);
    static void FillStay(physics_detail::PendingContact& e, const b2Contact* contact);
    // Called before anything changes bodies or shapes: lazy stays are computed while the world is still as the step
    // left it (and their Box2D contacts still exist).
    void BeforeChange() {
        if (lazyStays) ResolveWaiting();
    }
    void ResolveWaiting();
    void SetHandler(ContactHandler h, bool lazy);
    void Deliver(physics_detail::PendingContact& e, bool fromA);
    bool TakeNextHandler();  // false when no handler is left

    // Box2D callbacks: they only read and queue.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
};

}  // namespace engine
