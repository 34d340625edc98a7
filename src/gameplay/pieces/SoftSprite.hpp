#pragma once
// SoftSprite: a piece's picture as a grid mesh that its soft body bends. The mesh
// covers the sprite (Density quads along its longer side) and is drawn by the
// engine's mesh renderer on the same object.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class MeshRenderer;
}

namespace vorel {

class SoftSprite final : public engine::Component {
public:
    // The picture and the size it covers in world units (the picture's own size stands for its pixels
    // over pixels-per-metre).
    engine::Sprite Sprite;
    engine::Vector2 Scale{1, 1};
    int SortingOrder = 0;
    // Mesh quads along the sprite's longer side.
    int Density = 3;
    engine::Color Color = engine::Color::White();

    // The largest mesh built; a grid beyond it leaves the mesh as it was.
    static constexpr int kMaxVertices = 65534;

    // Rebuilds the grid from the values above; nothing without a picture.
    void UpdateMesh();
    // Where the grid's vertices lie unbent, row by row from the top.
    const std::vector<engine::Vector2>& StartVertices() const { return start_; }
    // Moves the mesh's vertices (as many as StartVertices).
    void SetVertices(const std::vector<engine::Vector2>& positions);
    void SetColor(engine::Color color);
    engine::MeshRenderer* Mesh() const { return mesh_.Get(); }
    int HorizontalCount() const { return horizontal_; }
    int VerticalCount() const { return vertical_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::MeshRenderer> mesh_;
    std::vector<engine::Vector2> start_;
    int horizontal_ = 0, vertical_ = 0;
};

}  // namespace vorel
