#pragma once
// CircleCollider2D: a circle of Radius around the offset; scaled by the larger axis of the world scale.

#include "engine/physics/components/Collider2D.hpp"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() { LocalGeometry() = ShapeGeometry::Circle(0.5f); }
    float Radius() const { return LocalGeometry().radius; }
    void SetRadius(float radius) {
        LocalGeometry().radius = radius;
        GeometryChanged();
    }
};

}  // namespace engine
