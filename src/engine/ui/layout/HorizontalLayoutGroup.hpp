#pragma once
// HorizontalLayoutGroup: its children side by side, left to right.

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.hpp"

namespace engine::ui {

// Places its children in one row.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine::ui
