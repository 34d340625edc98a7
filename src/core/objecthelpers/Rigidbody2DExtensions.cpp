/*
 * Pushes a 2D body away from a blast with a force that fades linearly to nothing at the radius.
 * The vector is computed apart from being applied, and the uplift overload adds a second, purely
 * vertical force.
 */
#include "core/objecthelpers/Rigidbody2DExtensions.hpp"

#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel {

using engine::Vector2;
using engine::Vector3;

Vector2 Rigidbody2DExtensions::GetExplosionForceVector(const engine::Rigidbody2D& body, float explosionForce,
                                                       Vector3 explosionPosition, float explosionRadius) {
    // A radius of zero would divide by zero below and hand Box2D an infinite or NaN force.
    if (!(explosionRadius > 0)) return {};
    // The distance includes z although the push keeps only x and y, so an offset in depth weakens
    // the force.
    const Vector3 d = body.GetTransform().Position() - explosionPosition;
    const float dist = d.Magnitude();
    // With force 10 and radius 4, a body at distance 1 has falloff 0.75 and gets a push of 7.5;
    // from distance 4 on it gets none.
    const float falloff = 1 - dist / explosionRadius;
    if (falloff <= 0) return {};
    // At the blast's very centre there is no direction to push in, so the force is zero instead of
    // a division by almost nothing.
    const Vector2 dir = dist > 1e-5f ? Vector2{d.x / dist, d.y / dist} : Vector2{};
    return dir * (falloff * explosionForce);
}

void Rigidbody2DExtensions::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                              Vector3 explosionPosition, float explosionRadius) {
    body.AddForce(GetExplosionForceVector(body, explosionForce, explosionPosition, explosionRadius));
}

void Rigidbody2DExtensions::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                              Vector3 explosionPosition, float explosionRadius, float upliftModifier) {
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius);
    // The negated test also turns away a NaN radius, before the division below.
    if (!(explosionRadius > 0)) return;
    body.AddForce({0, explosionForce * (1 - upliftModifier / explosionRadius)});
}

}  // namespace vorel
