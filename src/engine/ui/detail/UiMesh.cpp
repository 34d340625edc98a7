/*
 * Samples a rectangle's transform into an origin and two axis vectors, then runs vertices given in
 * local units through that map before the renderer draws them. The map is a snapshot, so it has to
 * be taken again after the rectangle moves.
 */
#include "engine/ui/detail/UiMesh.hpp"

#include <cmath>

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui::detail {

UiAffine UiAffine::Of(const RectTransform& rt) {
    rt.GetRect();  // brings the Transform's local position up to date
    const Transform& t = rt.GetTransform();
    // Three points fix an affine map: taking the origin off the images of (1, 0) and (0, 1) leaves
    // the axes without translation.
    Vector3 o = t.TransformPoint({0, 0, 0});
    Vector3 x = t.TransformPoint({1, 0, 0});
    Vector3 y = t.TransformPoint({0, 1, 0});
    UiAffine a;
    a.origin = {o.x, o.y};
    a.ex = Vector2{x.x, x.y} - a.origin;
    a.ey = Vector2{y.x, y.y} - a.origin;
    return a;
}

float UiAffine::AngleDegrees() const {
    return std::atan2(ex.y, ex.x) * math::kRad2Deg;
}

bool UiAffine::IsAxisAligned() const {
    constexpr float kEps = 1e-4f;
    // The tolerance grows with the axis length, so large scales do not fail on rounding. The
    // strict sign tests also turn down a half turn and a zero scale.
    return std::fabs(ex.y) < kEps * std::fabs(ex.x) + 1e-6f && std::fabs(ey.x) < kEps * std::fabs(ey.y) + 1e-6f &&
           ex.x > 0 && ey.y > 0;
}

void DrawLocalMesh(Renderer2D& renderer, const Texture& texture, const UiAffine& map, const std::vector<Vector2>& local,
                   const std::vector<Vector2>& uv, Color color, const std::vector<int>& indices) {
    std::vector<SDL_Vertex> verts(local.size());
    SDL_Color c = ToSdlColor(color);
    for (size_t i = 0; i < local.size(); ++i) {
        Vector2 p = map.Map(local[i]);
        // A uv list shorter than the vertices is accepted; the rest get the default coordinate.
        Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        verts[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{t.x, t.y}};
    }
    renderer.DrawGeometry(texture, verts, indices);
}

}  // namespace engine::ui::detail
