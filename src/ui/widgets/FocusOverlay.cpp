/*
 * Fills a rectangle with one colour but leaves a window in it open to the eye and to taps. Draw
 * and Raycast both read the hole's rectangle afresh on each call, so a moved hole needs no notice.
 * Without a hole the whole rectangle is filled and hit.
 */
#include "ui/widgets/FocusOverlay.hpp"

#include <algorithm>

#include "engine/render/Renderer2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel {

bool FocusOverlay::Raycast(engine::Vector2 screenPoint) const {
    if (!Graphic::Raycast(screenPoint)) return false;
    const engine::ui::RectTransform* h = hole.Get();
    return !h || !h->RectangleContainsScreenPoint(screenPoint);
}

void FocusOverlay::Draw(const engine::ui::UiDrawContext& context) {
    engine::ui::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const engine::Color color = DrawColor(context);
    if (color.a <= 0) return;
    const engine::Rect all = rect->ScreenRect();
    const engine::ui::RectTransform* h = hole.Get();
    if (!h) {
        context.renderer.FillRect(all, color);
        return;
    }
    // The hole clipped to the dim (screen y up), then the bands below, above, left and right of it.
    const engine::Rect raw = h->ScreenRect();
    // With a dim 1080 wide from x 0 and a hole 200 wide at x -50, left is 0 and right 150: the
    // left band has no width and is skipped, the right one is 930 wide.
    const float left = std::clamp(raw.x, all.x, all.x + all.width);
    const float right = std::clamp(raw.x + raw.width, all.x, all.x + all.width);
    const float bottom = std::clamp(raw.y, all.y, all.y + all.height);
    const float top = std::clamp(raw.y + raw.height, all.y, all.y + all.height);
    // The bands do not overlap, so a translucent colour is not blended twice.
    const engine::Rect bands[] = {
        {all.x, all.y, all.width, bottom - all.y},
        {all.x, top, all.width, all.y + all.height - top},
        {all.x, bottom, left - all.x, top - bottom},
        {right, bottom, all.x + all.width - right, top - bottom},
    };
    for (const engine::Rect& band : bands) {
        if (band.width > 0 && band.height > 0) context.renderer.FillRect(band, color);
    }
}

}  // namespace vorel
