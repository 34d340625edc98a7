#pragma once
// VerticalLayoutGroup: its children one below the other, top to bottom.

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.hpp"

namespace engine::ui {

// Places its children in one column.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
