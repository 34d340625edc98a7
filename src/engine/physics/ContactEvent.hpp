#pragma once
// One contact event as seen from one of its two shapes.

#include <array>
#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsShape.hpp"

namespace engine {

// Enter: the shapes began touching during the step. Stay: still touching at the end of a step in which at least
// one of the two bodies was awake (sleeping piles send nothing), for a pair with at least one shape that reports
// stays (ShapeDef::reportsStays). Exit: no longer touching, including because one
// of them was destroyed, disabled or filtered out; `other` may then read as invalid. A side whose partner was
// destroyed before the enter reached it gets no enter, only the exit.
enum class ContactPhase { Enter = 0, Stay = 1, Exit = 2 };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool isTrigger = false;  // either shape is a trigger; triggers carry no points
    PhysicsShape self;
    PhysicsShape other;
    PhysicsBody selfBody;
    PhysicsBody otherBody;
    // The shapes' user data as the event is delivered; 0 for a shape that is gone.
    std::uintptr_t selfUserData = 0;
    std::uintptr_t otherUserData = 0;
    // This delivery, for PhysicsWorld::FillCurrentContact.
    std::uint64_t serial = 0;
    // A solid stay to a handler that takes stays' detail on request: pointCount is set, points, normal and
    // relativeVelocity are not (PhysicsWorld::FillCurrentContact gives them).
    bool detailPending = false;
    // Enter and Stay of solid contacts only.
    int pointCount = 0;
    std::array<Vector2, 2> points{};
    Vector2 normal;  // unit, from the other shape toward this one
    // The other body's velocity minus this one's at the contact: for Enter as the bodies came together (before
    // the step resolved the contact), for Stay at the end of the step.
    Vector2 relativeVelocity;
};

}  // namespace engine
