#pragma once
// PolygonCollider2D: the convex hull of 3 to 8 points (local space, shifted by the offset), scaled per axis.

#include <utility>
#include <vector>

#include "engine/physics/components/Collider2D.hpp"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() { LocalGeometry() = ShapeGeometry::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}); }
    const std::vector<Vector2>& Points() const { return LocalGeometry().points; }
    void SetPoints(std::vector<Vector2> points) {
        LocalGeometry().points = std::move(points);
        GeometryChanged();
    }
};

}  // namespace engine
