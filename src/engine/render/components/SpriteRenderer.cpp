/*
 * Builds one quad per draw from the sprite, its transform and the camera view, splitting the scale
 * into a positive size and a mirror flag.
 */
#include "engine/render/components/SpriteRenderer.hpp"

#include <cmath>

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

void SpriteRenderer::Draw(Renderer2D& renderer, const OrthoCamera& view) {
    if (!sprite_.texture) return;
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    Quad quad;
    quad.center = view.WorldToScreen(t.Position());
    // A negative scale mirrors the sprite, as it would any child geometry.
    quad.size = view.WorldToScreenSize({sprite_.size.x * std::fabs(scale.x), sprite_.size.y * std::fabs(scale.y)});
    quad.rotation = t.RotationZ();
    quad.tint = color_;
    // A flip and a negative scale cancel out: flipX_ true with scale.x -1 gives true != true, so
    // no mirroring.
    quad.flipX = flipX_ != (scale.x < 0);
    quad.flipY = flipY_ != (scale.y < 0);
    quad.source = sprite_.source;
    renderer.DrawQuad(sprite_.texture, quad);
}

}  // namespace engine
