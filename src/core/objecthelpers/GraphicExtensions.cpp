/*
 * Each edit reads the graphic's current colour, changes one component in a copy and sets the whole
 * colour back; value and saturation go through the shared HSV helpers.
 */
#include "core/objecthelpers/GraphicExtensions.hpp"

#include "core/objecthelpers/detail/ColorEdits.hpp"
#include "engine/ui/Graphic.hpp"

namespace vorel {

void GraphicExtensions::SetAlpha(engine::ui::Graphic& graphic, float a) {
    graphic.SetColor(graphic.GetColor().WithAlpha(a));
}

void GraphicExtensions::SetColorV(engine::ui::Graphic& graphic, float v) {
    graphic.SetColor(detail::WithHsvValue(graphic.GetColor(), v));
}

void GraphicExtensions::SetColorS(engine::ui::Graphic& graphic, float s) {
    graphic.SetColor(detail::WithHsvSaturation(graphic.GetColor(), s));
}

}  // namespace vorel
