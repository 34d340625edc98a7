/*
 * Builders that put one body with one shape into a PhysicsWorld, a fixed-step runner and a contact
 * recorder; a test builds its scene, attaches the log, runs time forward, then counts events.
 */
#pragma once
// Small scenes shared by the physics tests: a ground, a V-shaped valley, event recording.

#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine::test {

// A body with its one shape.
struct Thing {
    PhysicsBody body;
    PhysicsShape shape;
};

// The body keeps the default position, so the geometry's own offset places the shape.
inline Thing AddStatic(PhysicsWorld& world, ShapeGeometry geometry, int layer = 0, bool trigger = false) {
    BodyDef bd;
    bd.type = BodyType::Static;
    PhysicsBody body = world.CreateBody(bd);
    ShapeDef sd;
    sd.geometry = std::move(geometry);
    sd.layer = layer;
    sd.isTrigger = trigger;
    return {body, world.CreateShape(body, sd)};
}

// Top surface at y = 0.
inline Thing AddGround(PhysicsWorld& world, int layer = 0) {
    // Centre -0.5 plus half the height of 1 puts the top at 0.
    return AddStatic(world, ShapeGeometry::Box({40, 1}, {0, -0.5f}), layer);
}

// Field order matters: a call passing {0.3f} sets the radius alone.
struct BallOptions {
    float radius = 0.5f;
    int layer = 0;
    bool trigger = false;
    bool allowSleep = true;
};

inline Thing AddBall(PhysicsWorld& world, Vector2 position, BallOptions o = {}) {
    BodyDef bd;
    bd.position = position;
    bd.allowSleep = o.allowSleep;
    PhysicsBody body = world.CreateBody(bd);
    ShapeDef sd;
    sd.geometry = ShapeGeometry::Circle(o.radius);
    sd.layer = o.layer;
    sd.isTrigger = o.trigger;
    return {body, world.CreateShape(body, sd)};
}

inline void RunFor(PhysicsWorld& world, float seconds) {
    // Adding 0.5 rounds to the nearest step; plain truncation would turn 149.99 into 149.
    int steps = static_cast<int>(seconds / PhysicsWorld::kFixedStep + 0.5f);
    for (int i = 0; i < steps; ++i) world.Step(PhysicsWorld::kFixedStep);
}

// Records every event the world hands out.
struct EventLog {
    std::vector<ContactEvent> events;
    explicit EventLog(PhysicsWorld& world) {
        // The handler captures this, so the log must neither move nor die while the world can
        // still call it.
        world.SetContactHandler([this](const ContactEvent& e) { events.push_back(e); });
    }
    // Order counts: an event with self and other swapped is not matched.
    int Count(ContactPhase phase, PhysicsBody self, PhysicsBody other) const {
        int n = 0;
        for (const ContactEvent& e : events)
            if (e.phase == phase && e.selfBody == self && e.otherBody == other) ++n;
        return n;
    }
    void Clear() { events.clear(); }
};

}  // namespace engine::test
