#pragma once
// SpriteRenderer: draws a sprite centred on its transform's world position,
// turned by its world rotation and stretched by its world scale.

#include <SDL2/SDL_rect.h>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/components/Renderer.hpp"

namespace engine {

// An image and the size it covers in the world.
struct Sprite {
    Texture texture;
    Vector2 size{1, 1};           // world units at scale 1
    SDL_Rect source{0, 0, 0, 0};  // texture pixels; zero size: the whole texture
};

// Draws one Sprite, tinted and flipped, at its transform.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    void Draw(Renderer2D& renderer, const OrthoCamera& view) override;

private:
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
