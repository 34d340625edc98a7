/*
 * Measures the object through LayoutUtility and resizes its own rectangle one axis per call,
 * leaving an unconstrained axis as it is.
 */
#include "engine/ui/layout/ContentSizeFitter.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/LayoutUtility.hpp"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    RectTransform* rt = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || rt == nullptr) return;
    Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, a) : LayoutUtility::GetPreferredSize(*rt, a);
    Vector2 now = rt->Size();
    // An equal size is not written, so a settled layout does not bump the rectangle's version
    // again.
    if ((axis == 0 ? now.x : now.y) != size) rt->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine::ui
