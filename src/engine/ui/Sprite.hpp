#pragma once
// Sprite: what an Image shows; a texture with an optional nine-slice border.

#include "engine/render/Renderer2D.hpp"
#include "engine/render/Texture.hpp"

namespace engine::ui {

// A texture, with borders (texture pixels) for sliced drawing and an outset
// (a shadow outside the body) as the render module's NineSlice has them, and
// the picture's pivot: the point that stands still when it is scaled or
// turned, as a fraction of its size from the lower left (its centre unless set).
struct Sprite {
    Texture texture;
    Borders border;
    Borders outset;
    Vector2 pivot{0.5f, 0.5f};

    Sprite() = default;
    Sprite(Texture t) : texture(std::move(t)) {}  // NOLINT: a texture reads as a sprite
    Sprite(const NineSlice& slice) : texture(slice.texture), border(slice.border), outset(slice.outset) {}  // NOLINT

    bool IsValid() const { return texture.IsValid(); }
    bool HasBorder() const { return border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0; }
    bool operator==(const Sprite& o) const {
        return texture == o.texture && border.left == o.border.left && border.right == o.border.right &&
               border.top == o.border.top && border.bottom == o.border.bottom;
    }
};

}  // namespace engine::ui
