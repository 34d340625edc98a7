#pragma once
// SpriteRendererExtensions: alpha, value and saturation edits of a sprite renderer's colour.

namespace engine {
class SpriteRenderer;
}

namespace vorel {

class SpriteRendererExtensions {
public:
    // As GraphicExtensions, on the sprite's tint.
    static void SetAlpha(engine::SpriteRenderer& sr, float a);
    static void SetColorV(engine::SpriteRenderer& sr, float v);
    static void SetColorS(engine::SpriteRenderer& sr, float s);
};

}  // namespace vorel
