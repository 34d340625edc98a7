#pragma once
// BoxCollider2D: a box of Size centred on the offset, scaled per axis.

#include "engine/physics/components/Collider2D.hpp"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() { LocalGeometry() = ShapeGeometry::Box({1, 1}); }
    Vector2 Size() const { return LocalGeometry().size; }
    void SetSize(Vector2 size) {
        LocalGeometry().size = size;
        GeometryChanged();
    }
};

}  // namespace engine
