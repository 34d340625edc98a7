#pragma once
// What a ray met, as scene components.

#include "engine/core/Math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the body the collider is attached to, if any
    Transform* transform = nullptr;    // the rigidbody's transform, else the collider's
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
