#pragma once
// HorizontalOrVerticalLayoutGroup: children in one row or one column, with
// spacing between them. Along the main axis each child gets its min size,
// growing towards its preferred size as room allows, then a share of what is
// left by its flexible size; across it, the inner size clamped between the
// child's min and preferred (or up to the whole size when it is flexible).
//   control child size  the group sets the child's size; otherwise it only
//                       moves the child and uses its current size
//   force expand        every child counts as flexible (at least 1), so the
//                       surplus is shared out
// Without any flexible child the surplus is left where the alignment puts it.

#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine::ui {

// Shared body of the row and column groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float v) { SetLayoutProperty(*this, spacing_, v); }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v) { SetLayoutProperty(*this, controlWidth_, v); }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v) { SetLayoutProperty(*this, controlHeight_, v); }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool v) { SetLayoutProperty(*this, expandWidth_, v); }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool v) { SetLayoutProperty(*this, expandHeight_, v); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    ChildSizes GetChildSizes(RectTransform& child, int axis) const;

    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

}  // namespace engine::ui
