/*
 * Converts distances measured in the view's space into fractions of the scrollable span, and uses
 * them to centre a target. GetScrollToCenter finds the target's offset from the view's centre,
 * normalises it on each axis and subtracts it from the current position.
 */
#include "core/objecthelpers/detail/ScrollMath.hpp"

#include <stdexcept>
#include <string>

#include "core/objecthelpers/RectTransformExtensions.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel::detail {

float NormalizeScrollDistance(const engine::ui::RectTransform& view, const engine::ui::RectTransform* content, int axis,
                              float distance) {
    // Checked before the content, so a bad axis throws even when there is no content.
    if (axis < 0 || axis > 2) throw std::out_of_range("scroll axis " + std::to_string(axis) + " is not 0, 1 or 2");
    // Without content nothing scrolls; measuring a zero size against the view would give a distance that moves
    // the scroll position of an empty view.
    if (content == nullptr) return 0;
    const engine::Rect r = view.GetRect();
    const engine::Vector3 viewSize{r.width, r.height, 0};
    const engine::Vector3 contentSize = RectTransformExtensions::TransformBoundsTo(content, view.GetTransform()).Size();
    const engine::Vector3 scrollable = contentSize - viewSize;
    const float span = axis == 0 ? scrollable.x : (axis == 1 ? scrollable.y : scrollable.z);
    // Content 300 wide in a view 100 wide leaves a span of 200, so a distance of 50 gives 0.25.
    return span == 0 ? 0.0f : distance / span;
}

engine::Vector2 GetScrollToCenter(const engine::ui::RectTransform& view, const engine::ui::RectTransform* content,
                                  const engine::ui::RectTransform& target, engine::Vector2 currentNormalized) {
    const engine::Rect r = view.GetRect();
    const Bounds b = RectTransformExtensions::TransformBoundsTo(&target, view.GetTransform());
    // The distance runs from the target to the view's centre: a target 50 to the right gives -50,
    // which over a span of 200 moves a position of 0.5 to 0.75.
    const float dx = NormalizeScrollDistance(view, content, 0, (r.x + r.width / 2) - b.center.x);
    const float dy = NormalizeScrollDistance(view, content, 1, (r.y + r.height / 2) - b.center.y);
    // A target close to the content's edge stops at the end of the scroll range, short of the
    // centre.
    return {engine::math::Clamp01(currentNormalized.x - dx), engine::math::Clamp01(currentNormalized.y - dy)};
}

}  // namespace vorel::detail
