#pragma once
// The arithmetic of centring a scroll view on a child, on the rectangles involved (the scroll view helpers pass
// their viewport, content and current normalised position).

#include "engine/core/Math.hpp"

namespace engine::ui {
class RectTransform;
}

namespace vorel::detail {

// distance / (content size - view size) on axis 0 (width), 1 (height) or 2 (depth), the content measured in the
// view's space; 0 when there is nothing to scroll on that axis or no content at all. Another axis throws
// std::out_of_range.
float NormalizeScrollDistance(const engine::ui::RectTransform& view, const engine::ui::RectTransform* content, int axis,
                              float distance);

// The normalised position (each clamped to [0, 1]) that puts target's centre on the view's centre.
engine::Vector2 GetScrollToCenter(const engine::ui::RectTransform& view, const engine::ui::RectTransform* content,
                                  const engine::ui::RectTransform& target, engine::Vector2 currentNormalized);

}  // namespace vorel::detail
