#pragma once
// LayoutUtility: what the layout elements of one UI object say together.
// Among the enabled elements of the object, the highest layout priority
// wins; equal priorities give the largest value; an element answering -1 has
// no say. Without any say: min 0, preferred 0 (never below min), flexible 0.

#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, Axis axis);
float GetPreferredSize(const RectTransform& rect, Axis axis);
float GetFlexibleSize(const RectTransform& rect, Axis axis);
// Whether the object takes no part in its parent group's layout (an enabled
// LayoutElement says so).
bool IgnoresLayout(const RectTransform& rect);

}  // namespace LayoutUtility

}  // namespace engine::ui
