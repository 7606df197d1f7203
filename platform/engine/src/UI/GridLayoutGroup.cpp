/*
 * Measures and places children in a grid of equally sized cells. The two input methods turn the
 * child count and the constraint into column and row counts and report the space these need.
 * SetLayoutHorizontal then gives the children their anchors and size, and SetLayoutVertical works
 * out the positions on both axes. The order matters: without a fixed count, the vertical input
 * reads the current width, so the width has to be settled before it runs.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Scene/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

// How many cells of this size and spacing fit into the space; every count when a cell takes no room.
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0)
        return INT_MAX;
    // n cells have n - 1 gaps, so one spacing is added to the space: 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that fits
    // exactly, and a space too small still gets one cell.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

// Seven children at three per row need 3 rows. Testing the remainder instead of adding per - 1
// keeps this from overflowing when CellsThatFit returned INT_MAX.
int CeilDiv(int count, int per) {
    return count / per + (count % per > 0 ? 1 : 0);
}

} // namespace

// The low bit of the index picks the right side and the next bit the lower side; a value outside 0
// to 3 falls back to corner 0.
int GridLayoutGroup::CornerIndex() const {
    int corner = static_cast<int>(startCorner_);
    return corner >= 0 && corner <= 3 ? corner : 0;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns.
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float padding = Padding(0);
    SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = GetOwner() ? Rect().get_rect().width : 0;
        // The cap at the child count keeps the INT_MAX of a cell without room out of the row
        // count.
        const int cellCountX =
            std::min(CellsThatFit(width - Padding(0), cellSize_.x, spacing_.x), std::max(count, 1));
        minRows = CeilDiv(count, cellCountX);
    }
    const float minSpace = Padding(1) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// Positions wait for SetLayoutVertical, because flexible columns and rows depend on both the width
// and the height.
void GridLayoutGroup::SetLayoutHorizontal() {
    const Vector2 topLeft{0, 1};
    for (const auto& child : RectChildren()) {
        child->set_anchorMin(topLeft);
        child->set_anchorMax(topLeft);
        child->set_sizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0 || !GetOwner())
        return;
    // Inside this class the plain name Rect finds the method, so the type needs its qualified
    // name.
    const ::Engine::Rect rect = Rect().get_rect();
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX)
            cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY)
            cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = CellsThatFit(rect.width - Padding(0), cellSize_.x, spacing_.x);
        cellCountY = CellsThatFit(rect.height - Padding(1), cellSize_.y, spacing_.y);
    }

    const int cornerX = CornerIndex() % 2;
    const int cornerY = CornerIndex() / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    if (startAxis_ != Axis::Vertical) {
        cellsPerMainAxis = cellCountX;
        // The early return for no children keeps the upper bounds of these clamps at 1 or more, as
        // std::clamp requires. With room for 3 by 5 cells, 7 children use a block of 3 by 3, which
        // is what gets aligned.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }

    const float requiredX = actualCellCountX * cellSize_.x + (actualCellCountX - 1) * spacing_.x;
    const float requiredY = actualCellCountY * cellSize_.y + (actualCellCountY - 1) * spacing_.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);

    for (int i = 0; i < count; ++i) {
        int posX = 0;
        int posY = 0;
        if (startAxis_ != Axis::Vertical) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the column within the block in use: in 3 columns, child 5 moves from column 2 to
        // column 0.
        if (cornerX == 1)
            posX = actualCellCountX - 1 - posX;
        if (cornerY == 1)
            posY = actualCellCountY - 1 - posY;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * posX, cellSize_.x);
        SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * posY, cellSize_.y);
    }
}

} // namespace Engine
