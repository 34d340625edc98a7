#pragma once
// LayoutGroup: the base of components that place their children: padding,
// child alignment, the children taking part (active, with a RectTransform,
// not ignoring layout), and the sizes the group asks for itself, which the
// rebuilder computes bottom-up before it places top-down.
//
// Layout coordinates run from the group's upper-left corner: x to the right,
// y downwards. A placed child is anchored to its parent's upper-left corner.

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/layout/ILayoutController.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace engine::ui {

// Insets in canvas units, per side.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    bool operator==(const RectOffset&) const = default;
    float Vertical() const { return top + bottom; }
};

// Places the children of its UI object.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset p) { SetLayoutProperty(*this, padding_, p); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { SetLayoutProperty(*this, childAlignment_, a); }

    // The rebuilder's bottom-up pass: the group's own sizes from its children's.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    float MinWidth() override { return totalMin_[0]; }
    float MinHeight() override { return totalMin_[1]; }
    float PreferredWidth() override { return totalPreferred_[0]; }
    float PreferredHeight() override { return totalPreferred_[1]; }
    float FlexibleWidth() override { return totalFlexible_[0]; }
    float FlexibleHeight() override { return totalFlexible_[1]; }

protected:
    // Children taking part, in sibling order; refreshed by CollectChildren.
    const std::vector<RectTransform*>& Children() const { return children_; }
    void CollectChildren();
    RectTransform* OwnRect() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // 0 left or top, 0.5 middle, 1 right or bottom.
    float AlignmentOnAxis(int axis) const;
    // Where content of that size (padding excluded) starts on the axis, by the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float PaddingOn(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
    // Anchors the child to the upper-left corner and puts it at pos (from the
    // padding edge's origin, y down) on the axis; size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine::ui
