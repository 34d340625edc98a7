#pragma once
// LineRenderer: a polyline of constant width through its points, in world
// space or in its transform's local space.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/components/Renderer.hpp"

namespace engine {

// Draws segments between consecutive points.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    // World units; not scaled by the transform.
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // True: points are world positions; false: local to the transform.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }

    void Draw(Renderer2D& renderer, const OrthoCamera& view) override;

private:
    std::vector<Vector2> points_;
    float width_ = 0.1f;
    Color color_ = Color::White();
    bool useWorldSpace_ = true;
};

}  // namespace engine
