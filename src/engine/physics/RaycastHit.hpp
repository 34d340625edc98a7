#pragma once
// What a ray met.

#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsShape.hpp"

namespace engine {

struct RaycastHit {
    PhysicsShape shape;
    PhysicsBody body;
    Vector2 point;
    Vector2 normal;      // of the surface that was hit
    float distance = 0;  // from the origin along the ray
    float fraction = 0;  // distance / ray length
};

}  // namespace engine
