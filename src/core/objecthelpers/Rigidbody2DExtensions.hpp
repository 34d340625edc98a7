#pragma once
// Rigidbody2DExtensions: an explosion's push on a 2D body.

#include "engine/core/Math.hpp"

namespace engine {
class Rigidbody2D;
}

namespace vorel {

class Rigidbody2DExtensions {
public:
    // explosionForce * (1 - distance / explosionRadius) along the x-y direction from the explosion to the body:
    // strongest at the centre, zero at the radius and beyond. Zero for a body at the centre (no direction) and
    // for a radius of zero or less (no range to fall off over).
    static engine::Vector2 GetExplosionForceVector(const engine::Rigidbody2D& body, float explosionForce,
                                                   engine::Vector3 explosionPosition, float explosionRadius);
    // Applies that vector as a continuous force.
    static void AddExplosionForce(engine::Rigidbody2D& body, float explosionForce, engine::Vector3 explosionPosition,
                                  float explosionRadius);
    // The same, then an upward force (0, explosionForce * (1 - upliftModifier / explosionRadius)) whatever the
    // distance; no upward force for a radius of zero or less.
    static void AddExplosionForce(engine::Rigidbody2D& body, float explosionForce, engine::Vector3 explosionPosition,
                                  float explosionRadius, float upliftModifier);
};

}  // namespace vorel
