#pragma once
// MeshRenderer: draws a textured triangle mesh given in its object's local space
// (world units), placed, turned and scaled by its transform. Its vertices may be
// moved every frame (a soft body bending a picture).

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/components/Renderer.hpp"

namespace engine {

// One vertex: where it lies, where it reads the texture (0..1, origin upper-left) and its colour.
struct MeshVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

class MeshRenderer final : public Renderer {
public:
    const Texture& GetTexture() const { return texture_; }
    void SetTexture(Texture texture) { texture_ = std::move(texture); }
    // Three indices a triangle; an index past the vertices draws nothing.
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices);
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    // For moving the vertices in place.
    std::vector<MeshVertex>& MutableVertices() { return vertices_; }
    // Multiplies every vertex colour.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void Draw(Renderer2D& renderer, const OrthoCamera& view) override;

private:
    Texture texture_;
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
    Color color_ = Color::White();
};

}  // namespace engine
