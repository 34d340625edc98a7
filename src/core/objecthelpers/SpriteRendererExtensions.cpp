/*
 * Each edit reads the renderer's current colour, changes one channel and writes the whole colour
 * back; the value and saturation edits go through HSV and keep the old alpha.
 */
#include "core/objecthelpers/SpriteRendererExtensions.hpp"

#include "core/objecthelpers/detail/ColorEdits.hpp"
#include "engine/render/components/SpriteRenderer.hpp"

namespace vorel {

void SpriteRendererExtensions::SetAlpha(engine::SpriteRenderer& sr, float a) {
    sr.SetColor(sr.GetColor().WithAlpha(a));
}

void SpriteRendererExtensions::SetColorV(engine::SpriteRenderer& sr, float v) {
    sr.SetColor(detail::WithHsvValue(sr.GetColor(), v));
}

void SpriteRendererExtensions::SetColorS(engine::SpriteRenderer& sr, float s) {
    sr.SetColor(detail::WithHsvSaturation(sr.GetColor(), s));
}

}  // namespace vorel
