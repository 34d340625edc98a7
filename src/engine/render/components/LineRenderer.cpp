/*
 * Converts the points to output pixels and draws one line per consecutive pair, so n points give n
 * - 1 segments.
 */
#include "engine/render/components/LineRenderer.hpp"

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void LineRenderer::Draw(Renderer2D& renderer, const OrthoCamera& view) {
    // A single point has no segment, and a width of zero or less has nothing to show.
    if (points_.size() < 2 || width_ <= 0) return;
    const Transform& t = GetTransform();
    auto toScreen = [&](Vector2 p) { return view.WorldToScreen(useWorldSpace_ ? p : Vector2(t.TransformPoint(p))); };
    const float widthPx = width_ * view.PixelsPerUnit();
    Vector2 from = toScreen(points_[0]);
    for (size_t i = 1; i < points_.size(); ++i) {
        Vector2 to = toScreen(points_[i]);
        renderer.DrawLine(from, to, widthPx, color_);
        // Carrying the end over means each point is converted once.
        from = to;
    }
}

}  // namespace engine
