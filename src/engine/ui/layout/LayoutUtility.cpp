/*
 * Answers what size a UI object asks for by polling its layout elements afresh at each call;
 * nothing is cached. The three size getters hand one shared template the element method for the
 * axis and a fallback of 0, and the preferred size is then raised to the minimum. IgnoresLayout
 * stands apart and looks at LayoutElement components alone.
 */
#include "engine/ui/layout/LayoutUtility.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine::ui {

namespace {

template <class Get>
float LayoutProperty(const RectTransform& rect, Get get, float fallback) {
    float result = fallback;
    int bestPriority = -1000000;
    bool any = false;
    for (ILayoutElement* element : rect.GetComponents<ILayoutElement>()) {
        auto* component = dynamic_cast<Component*>(element);
        if (component == nullptr || !component->Enabled()) continue;
        float value = get(*element);
        // A negative answer is dropped before its priority is read, so a high-priority element
        // without a say does not block lower ones. Zero does count as an answer.
        if (value < 0) continue;
        int priority = element->LayoutPriority();
        // Answers of 50 and 80 at priority 1 and 200 at priority 0 give 80: priority is settled
        // first, and size only breaks ties.
        if (!any || priority > bestPriority) {
            bestPriority = priority;
            result = value;
            any = true;
        } else if (priority == bestPriority && value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return LayoutProperty(
            rect, [](ILayoutElement& e) { return e.MinWidth(); }, 0);
    return LayoutProperty(
        rect, [](ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, Axis axis) {
    float preferred = axis == Axis::Horizontal ? LayoutProperty(
                                                     rect, [](ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                               : LayoutProperty(
                                                     rect, [](ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two sizes may come from different elements, so a minimum of 120 with a preferred 80
    // gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return LayoutProperty(
            rect, [](ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
    return LayoutProperty(
        rect, [](ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool IgnoresLayout(const RectTransform& rect) {
    for (LayoutElement* e : rect.GetComponents<LayoutElement>()) {
        if (e->Enabled() && e->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace LayoutUtility

}  // namespace engine::ui
