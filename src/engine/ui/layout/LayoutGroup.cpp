/*
 * Supplies the steps layout groups share: gathering the children that take part, storing totals
 * per axis, turning the alignment into an offset and writing a child's rectangle. Axis 0 is
 * horizontal and 1 vertical throughout. Positions are measured right and down from the group's
 * top-left corner until SetChildAlongAxis converts them to anchored positions.
 */
#include "engine/ui/layout/LayoutGroup.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/layout/LayoutUtility.hpp"

namespace engine::ui {

RectTransform* LayoutGroup::OwnRect() const {
    return GetComponent<RectTransform>();
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    for (Transform* t : GetTransform().Children()) {
        GameObject& child = t->GetGameObject();
        // This also looks at the ancestors, so a group that is itself inactive collects nothing.
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rt = child.GetComponent<RectTransform>();
        if (rt == nullptr || LayoutUtility::IgnoresLayout(*rt)) continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // Alignments are numbered in rows of three: 5 gives 5 % 3 = 2, so 1 horizontally, and 5 / 3 =
    // 1, so 0.5 vertically.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = OwnRect();
    float available = rt == nullptr ? 0 : (axis == 0 ? rt->GetRect().width : rt->GetRect().height);
    // With 200 available, 100 required, padding 10 on each side and alignment 0.5, the surplus is
    // 80 and the start 50. A negative surplus lets centred content overflow on both sides.
    float surplus = available - (requiredSpaceWithoutPadding + PaddingOn(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Writes only what changes: every setter bumps the rectangle's version,
    // and a layout that settles must leave the tree quiet from frame to frame.
    const Vector2 corner{0, 1};
    if (!(child.AnchorMin() == corner) || !(child.AnchorMax() == corner)) {
        Vector2 keep = child.Size();  // re-anchoring must not change the size
        child.SetAnchors(corner, corner);
        if (!(child.SizeDelta() == keep)) child.SetSizeDelta(keep);
    }
    // Both anchors now share one point, so sizeDelta is the size itself.
    Vector2 sizeDelta = child.SizeDelta();
    float current = axis == 0 ? sizeDelta.x : sizeDelta.y;
    // A negative size means the child keeps its current one.
    if (size < 0) size = current;
    if (size != current) {
        if (axis == 0)
            sizeDelta.x = size;
        else
            sizeDelta.y = size;
        child.SetSizeDelta(sizeDelta);
    }
    Vector2 pivot = child.Pivot();
    Vector2 position = child.AnchoredPosition();
    Vector2 want = position;
    // An anchored position refers to the pivot, and y points up. For pos 10 and size 100, a pivot
    // of 0.25 gives x = 35 or y = -85.
    if (axis == 0)
        want.x = pos + size * pivot.x;
    else
        want.y = -pos - size * (1 - pivot.y);
    if (!(want == position)) child.SetAnchoredPosition(want);
}

}  // namespace engine::ui
