#pragma once
// Mapping from a RectTransform's local units to screen pixels, and drawing
// of textured triangles given in local units.

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
class Renderer2D;
}

namespace engine::ui {
class RectTransform;
}

namespace engine::ui::detail {

// screen = origin + ex * local.x + ey * local.y
struct UiAffine {
    Vector2 origin, ex{1, 0}, ey{0, 1};

    static UiAffine Of(const RectTransform& rt);
    Vector2 Map(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
    float AngleDegrees() const;
    float ScaleX() const { return ex.Magnitude(); }
    float ScaleY() const { return ey.Magnitude(); }
    // No rotation and no mirroring: rectangles stay rectangles on screen.
    bool IsAxisAligned() const;
};

// Triangles in local units with texture coordinates in [0, 1]; an invalid texture draws plain colour.
void DrawLocalMesh(Renderer2D& renderer, const Texture& texture, const UiAffine& map, const std::vector<Vector2>& local,
                   const std::vector<Vector2>& uv, Color color, const std::vector<int>& indices);

}  // namespace engine::ui::detail
