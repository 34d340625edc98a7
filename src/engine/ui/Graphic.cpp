/*
 * Supplies the default hit test and the final colour for drawn UI elements.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = GetRectTransform();
    // Without a rectangle nothing is hit.
    return rt != nullptr && rt->RectangleContainsScreenPoint(screenPoint);
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color_ * tint_;
    // Fades alpha only: 0.5 with an opaque tint under a group alpha of 0.5 draws at 0.25.
    c.a *= context.alpha;
    return c;
}

}  // namespace engine::ui
