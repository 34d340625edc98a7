/*
 * Builds a flat grid of quads over a sprite and lets its vertices be moved afterwards. UpdateMesh
 * derives the grid from the public fields and records the unbent positions in start_, in the same
 * order as the mesh's vertices. SetVertices then changes the mesh alone, so callers can compute
 * each bend afresh from the rest shape.
 */
#include "gameplay/pieces/SoftSprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/components/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace vorel {

namespace {

// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(float v) {
    // So 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

void SoftSprite::Awake() {
    mesh_ = GetComponent<engine::MeshRenderer>();
    if (!mesh_) mesh_ = &GetGameObject().AddComponent<engine::MeshRenderer>();
    UpdateMesh();
}

void SoftSprite::OnEnable() {
    if (auto* mesh = mesh_.Get()) mesh->SetEnabled(true);
}

void SoftSprite::OnDisable() {
    if (auto* mesh = mesh_.Get()) mesh->SetEnabled(false);
}

void SoftSprite::UpdateMesh() {
    auto* mesh = mesh_.Get();
    if (!mesh || !Sprite.texture) return;
    const float w = std::fabs(Sprite.size.x * Scale.x);
    const float h = std::fabs(Sprite.size.y * Scale.y);
    if (w <= 0 || h <= 0) return;
    int across = Density, down = Density;
    if (w < h) {
        // Keeps quads nearly square: a 1 by 2 sprite at Density 8 gets 4 across and 8 down.
        across = RoundHalfEven(w / h * static_cast<float>(Density));
    } else if (h < w) {
        down = RoundHalfEven(h / w * static_cast<float>(Density));
    }
    // A very thin sprite can round to 0, which would divide by zero below.
    if (across == 0) across = 1;
    if (down == 0) down = 1;
    if (across < 1 || down < 1 || static_cast<long>(across + 1) * (down + 1) > kMaxVertices) return;

    std::vector<engine::MeshVertex> vertices;
    // Cleared after the early returns, so a refused build keeps the former grid.
    start_.clear();
    for (int y = 0; y <= down; ++y) {
        for (int x = 0; x <= across; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(across);
            const float v = static_cast<float>(y) / static_cast<float>(down);
            // Centred on the origin, top row first: a 2 by 1 sprite runs from (-1, 0.5) to (1,
            // -0.5).
            const engine::Vector2 at{w * u - w / 2, h / 2 - h * v};
            start_.push_back(at);
            vertices.push_back({at, {u, v}, engine::Color::White()});
        }
    }
    std::vector<int> triangles;
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            const int i = y * (across + 1) + x;
            // Two triangles share a diagonal: with 4 quads across, the first quad gives 0, 1, 5
            // and 5, 1, 6.
            triangles.insert(triangles.end(), {i, i + 1, i + across + 1, i + across + 1, i + 1, i + across + 2});
        }
    }
    horizontal_ = across;
    vertical_ = down;
    mesh->SetTexture(Sprite.texture);
    mesh->SetSortingOrder(SortingOrder);
    mesh->SetColor(Color);
    mesh->SetMesh(std::move(vertices), std::move(triangles));
}

void SoftSprite::SetVertices(const std::vector<engine::Vector2>& positions) {
    auto* mesh = mesh_.Get();
    if (!mesh) return;
    auto& vertices = mesh->MutableVertices();
    const std::size_t n = std::min(vertices.size(), positions.size());
    for (std::size_t i = 0; i < n; ++i) vertices[i].position = positions[i];
}

void SoftSprite::SetColor(engine::Color color) {
    // Kept in the field too, so the next UpdateMesh applies the same colour.
    Color = color;
    if (auto* mesh = mesh_.Get()) mesh->SetColor(color);
}

}  // namespace vorel
