/*
 * Adds up what the children ask for in CalcAlongAxis, then divides the group's real size among
 * them in SetChildrenAlongAxis. The second step reads the totals stored by the first, so an axis
 * must be calculated before it is placed. Along the stacking direction sizes and spacing add up;
 * across it the largest child decides and each child is placed on its own. Both steps get child
 * sizes from GetChildSizes and so follow the same rules.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/ui/layout/LayoutUtility.hpp"

namespace engine::ui {

namespace {
Axis AxisOf(int axis) {
    return axis == 0 ? Axis::Horizontal : Axis::Vertical;
}
float On(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child,
                                                                                           int axis) const {
    ChildSizes s;
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    if (control) {
        s.min = LayoutUtility::GetMinSize(child, AxisOf(axis));
        s.preferred = LayoutUtility::GetPreferredSize(child, AxisOf(axis));
        s.flexible = LayoutUtility::GetFlexibleSize(child, AxisOf(axis));
    } else {
        // With min equal to preferred, the size of a child the group does not control cannot be
        // interpolated away from its current one.
        s.min = s.preferred = On(child.Size(), axis);
    }
    // Only raises the value to 1: a child that asks for 3 still gets three times the share of one
    // that asks for nothing.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    CollectChildren();
    const float padding = PaddingOn(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True on a row's vertical axis and a column's horizontal one: for a row on axis 1, false !=
    // true.
    const bool across = isVertical != (axis == 1);
    for (RectTransform* child : Children()) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !Children().empty()) {
        // The loop adds a spacing after every child, one more than there are gaps.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is kept from falling below min, so the range that SetChildrenAlongAxis
    // interpolates over is not negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* own = OwnRect();
    if (own == nullptr) return;
    CollectChildren();
    const float size = On(own->Size(), axis);
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);

    if (across) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* child : Children()) {
            ChildSizes s = GetChildSizes(*child, axis);
            // With size 100, inner 80, min 20 and preferred 50, a rigid child gets 50 and a
            // flexible one 80. The inner max keeps the upper bound from dropping below the lower
            // one, which std::clamp requires.
            float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 30 in a slot of 80 at
                // 0.5 moves by 25.
                float offsetInCell = (required - On(child->Size(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            // Nothing can take up the surplus, so the block moves as a whole. StartOffset adds the
            // padding itself, hence it is taken off the total here.
            pos = StartOffset(axis, TotalPreferred(axis) - PaddingOn(axis));
        } else {
            // Pixels per flexible unit: a surplus of 60 over a total of 3 gives 20.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    // Between min and preferred every child grows by the same fraction of its own range.
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise min 100, preferred 200 and size 150 give 0.5,
    // and anything below min gives 0, so children then overflow and do not shrink further.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minMaxLerp = math::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    }
    for (RectTransform* child : Children()) {
        ChildSizes s = GetChildSizes(*child, axis);
        // Flexible space comes on top of the preferred size, as the multiplier is above zero only
        // when the group exceeds its total preferred size.
        float childSize = math::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - On(child->Size(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + spacing_;
    }
}

}  // namespace engine::ui
