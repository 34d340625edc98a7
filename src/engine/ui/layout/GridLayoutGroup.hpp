#pragma once
// GridLayoutGroup: its children in cells of one size, filled row by row or
// column by column from a start corner. The column (or row) count is fixed by
// the constraint, or, when flexible, as many as fit in the group's width
// (height); the cells as a block are placed by the child alignment.

#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine::ui {

// Places its children in a grid of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v) { SetLayoutProperty(*this, cellSize_, v); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 v) { SetLayoutProperty(*this, spacing_, v); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { SetLayoutProperty(*this, startCorner_, c); }
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis a) { SetLayoutProperty(*this, startAxis_, a); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { SetLayoutProperty(*this, constraint_, c); }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { SetLayoutProperty(*this, constraintCount_, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui
