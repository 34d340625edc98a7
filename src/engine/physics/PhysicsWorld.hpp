#pragma once
// The 2D physics world: Box2D in metres behind handles, named layers, contacts queued during the step and
// dispatched after it, ray and overlap queries.
//
// Index: stepping | bodies, shapes, joints | layers | contacts | queries.
//
// The world is never changed from inside Box2D: contacts are queued during the step and handed out after it, so a
// contact handler may create and destroy bodies, shapes and joints freely. Events that name something destroyed
// meanwhile are dropped, except exits, which still reach the surviving side.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/CollisionLayers.hpp"
#include "engine/physics/ContactEvent.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsJoint.hpp"
#include "engine/physics/PhysicsShape.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

// Options of a ray or overlap query.
struct QueryFilter {
    LayerMask layerMask = kAllLayers;
    // Triggers are left out unless asked for.
    bool hitTriggers = false;
};

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Vector2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- Stepping ----------------------------------------------------------------------------------------------
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    // The frame loop calls Step once per fixed step; it simulates only while autoSimulation is on. With it off the
    // game steps the world itself through Simulate.
    bool AutoSimulation() const { return autoSimulation_; }
    void SetAutoSimulation(bool on) { autoSimulation_ = on; }
    void Step(float dt);
    // One step of dt whatever autoSimulation says: the before-step hook, the Box2D step, the after-step hook, then
    // the contact events. dt <= 0 does nothing. Called from a contact handler, its events join the current dispatch.
    void Simulate(float dt);
    // Continuous collision (a fast body swept against static shapes, so it cannot pass through a wall within one
    // step) runs only in the steps where some awake body moves by half its thinnest shape or more, or a bullet is
    // awake; resting and slow bodies skip its cost. Whether the last step ran it:
    bool ContinuousLastStep() const { return continuousLastStep_; }

    // Hooks around every step: before (push moved transforms into bodies), after (write bodies back), both before
    // any contact is dispatched. Pass nullptr to remove.
    void SetStepHooks(std::function<void()> beforeStep, std::function<void()> afterStep);

    // ---- Bodies, shapes, joints --------------------------------------------------------------------------------
    PhysicsBody CreateBody(const BodyDef& def);
    // Destroys its shapes and joints too. Touching contacts end with exit events at the next dispatch (at once
    // when called during a dispatch). An invalid handle is ignored.
    void DestroyBody(PhysicsBody body);
    // Invalid shape when the body is invalid.
    PhysicsShape CreateShape(PhysicsBody body, const ShapeDef& def);
    void DestroyShape(PhysicsShape shape);
    // Invalid joint when a body is invalid or both are the same.
    PhysicsJoint CreateJoint(const JointDef& def);
    void DestroyJoint(PhysicsJoint joint);
    int BodyCount() const;

    // ---- Layers ------------------------------------------------------------------------------------------------
    const CollisionLayers& Layers() const { return layers_; }
    void SetLayerName(int layer, std::string name);
    int NameToLayer(std::string_view name) const { return layers_.NameToLayer(name); }
    // Existing contacts between layers that stop colliding end (exit) at the next step.
    void SetLayerCollision(int a, int b, bool collide);

    // ---- Contacts ----------------------------------------------------------------------------------------------
    // Receives every event twice, once from each side (self and other swapped), after the step. Enter and Stay
    // reach a side only while both shapes exist; Exit reaches each side that still exists.
    using ContactHandler = std::function<void(const ContactEvent&)>;
    // How the handler gets a solid stay's points, normal and relative velocity: in the event, or on request while
    // the event is being delivered. Every resting pair stays every step and most receivers never look at the
    // points, so a handler that reads few of them asks.
    enum class StayDetail { InEvent = 0, OnRequest = 1 };
    void SetContactHandler(ContactHandler handler, StayDetail stays = StayDetail::InEvent);
    // The points, normal and relative velocity of the event with this serial (ContactEvent::serial), as its
    // receiver sees them, into `out`; only while that event is being delivered (false after, nothing written).
    bool FillCurrentContact(std::uint64_t serial, ContactEvent& out) const;
    // Dispatches what is queued (exits of shapes destroyed outside a step); Simulate calls it itself.
    void DispatchContacts();

    // ---- Queries -----------------------------------------------------------------------------------------------
    // Rays from `origin` along `direction` (any length; a zero direction hits nothing) up to `distance`. A shape
    // that contains the origin is not reported (the ray starts inside it and never enters it).
    std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter = {}) const;
    // Every shape the ray crosses, nearest first, each shape once.
    std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                       QueryFilter filter = {}) const;
    // Shapes overlapping the area, each once, in no particular order.
    std::vector<PhysicsShape> OverlapCircle(Vector2 center, float radius, QueryFilter filter = {}) const;
    std::vector<PhysicsShape> OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                         QueryFilter filter = {}) const;
    std::vector<PhysicsShape> OverlapPoint(Vector2 point, QueryFilter filter = {}) const;

    struct Impl;

private:
    friend class PhysicsBody;
    friend class PhysicsShape;
    friend class PhysicsJoint;

    // Layers first: the Impl reads them from Box2D's contact filter.
    CollisionLayers layers_;
    std::unique_ptr<Impl> impl_;
    bool autoSimulation_ = true;
    bool continuousLastStep_ = false;
};

}  // namespace engine
