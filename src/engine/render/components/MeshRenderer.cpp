/*
 * Stores a triangle list checked on entry, then on each draw takes its vertices from local space
 * through the transform and the camera view into SDL vertices.
 */
#include "engine/render/components/MeshRenderer.hpp"

#include <cmath>

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void MeshRenderer::SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices) {
    const int count = static_cast<int>(vertices.size());
    // A triangle naming a vertex that is not there would read past the list.
    for (int i : indices) {
        if (i < 0 || i >= count) {
            // One bad index drops the whole mesh, and Draw then returns early on the empty lists.
            vertices.clear();
            indices.clear();
            break;
        }
    }
    // Drops a trailing partial triangle: 8 indices become 8 - 8 % 3 = 6.
    indices.resize(indices.size() - indices.size() % 3);
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void MeshRenderer::Draw(Renderer2D& renderer, const OrthoCamera& view) {
    if (vertices_.empty() || indices_.empty()) return;
    const Transform& t = GetTransform();
    std::vector<SDL_Vertex> out;
    out.reserve(vertices_.size());
    for (const MeshVertex& v : vertices_) {
        const Vector3 world = t.TransformPoint({v.position.x, v.position.y, 0});
        const Vector2 screen = view.WorldToScreen({world.x, world.y});
        // One output vertex per input, in the same order, so indices_ applies unchanged.
        out.push_back({{screen.x, screen.y}, ToSdlColor(v.color * color_), {v.uv.x, v.uv.y}});
    }
    renderer.DrawGeometry(texture_, out, indices_);
}

}  // namespace engine
