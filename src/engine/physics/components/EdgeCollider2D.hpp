#pragma once
// EdgeCollider2D: a two-sided polyline through its points (local space, shifted by the offset).

#include <utility>
#include <vector>

#include "engine/physics/components/Collider2D.hpp"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() { LocalGeometry() = ShapeGeometry::Edge({{-0.5f, 0}, {0.5f, 0}}); }
    const std::vector<Vector2>& Points() const { return LocalGeometry().points; }
    void SetPoints(std::vector<Vector2> points) {
        LocalGeometry().points = std::move(points);
        GeometryChanged();
    }
};

}  // namespace engine
