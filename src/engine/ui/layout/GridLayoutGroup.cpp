/*
 * Reports the size a grid needs, then places equal cells in it. With the flexible constraint the
 * row count depends on the group's current width, so the vertical input is right only once the
 * width has been set. Placement turns each child's index into a column and row, mirrors them for
 * the start corner, and shifts the whole block by the alignment.
 */
#include "engine/ui/layout/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

// Rounds up for counts of zero or more: 7 by 3 gives 3, 6 by 3 gives 2. Testing the remainder,
// where a + b - 1 could overflow, keeps it right for the huge divisor CellsThatFit may return.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : a / b + (a % b > 0 ? 1 : 0);
}

// How many cells of size (with spacing) fit in the length; at least 1.
int CellsThatFit(float length, float padding, float cell, float spacing) {
    // A step of zero or less cannot be divided by, so the count is unlimited; the clamps in
    // SetCellsAlongAxis bring it down to the number of children.
    if (cell + spacing <= 0) return std::numeric_limits<int>::max();
    // The small allowance keeps an exact fit from losing a cell to rounding.
    return std::max(1, static_cast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    const int n = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = constraintCount_;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(n, constraintCount_);
            break;
        case Constraint::Flexible:
            minColumns = 1;
            // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            break;
    }
    // One spacing comes off because n columns have n - 1 gaps: 3 columns of 100 with spacing 10
    // and padding 20 make 20 + 330 - 10 = 340.
    auto span = [&](int columns) {
        return Padding().Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(span(minColumns), span(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    CollectChildren();
    const int n = static_cast<int>(Children().size());
    int rows = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            rows = CeilDiv(n, constraintCount_);
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            break;
        case Constraint::Flexible: {
            RectTransform* own = OwnRect();
            float width = own ? own->Size().x : 0;
            rows = CeilDiv(n, CellsThatFit(width, Padding().Horizontal(), cellSize_.x, spacing_.x));
            break;
        }
    }
    float space = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    // Min and preferred are equal because the row count is already settled here.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    RectTransform* own = OwnRect();
    if (own == nullptr) return;
    CollectChildren();
    const auto& children = Children();
    // The horizontal pass only sizes the cells; placing needs both sizes, so
    // the vertical pass does it.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // SetChildAlongAxis adds the same pivot share back, so the child's x stays as it was
            // and only its width is set.
            SetChildAlongAxis(*child, 0, child->AnchoredPosition().x - cellSize_.x * child->Pivot().x, cellSize_.x);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty group would not give.
    if (n == 0) return;
    const Vector2 size = own->Size();
    int countX = 1, countY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        countX = constraintCount_;
        if (n > countX) countY = CeilDiv(n, countX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        countY = constraintCount_;
        if (n > countY) countX = CeilDiv(n, countY);
    } else {
        countX = CellsThatFit(size.x, Padding().Horizontal(), cellSize_.x, spacing_.x);
        countY = CellsThatFit(size.y, Padding().Vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's value splits into two flags: 1 is right and top, 2 is left and bottom, 3 is
    // right and bottom.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = countX;
        // Counts only the columns and rows in use, so that empty ones do not push the block off
        // its alignment: 2 children with a fixed count of 5 columns make a block of 2 by 1.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // Filling by rows of 3, index 5 lands in column 2, row 1; starting from the right, its
        // column becomes 3 - 1 - 2 = 0.
        int x = startAxis_ == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine::ui
