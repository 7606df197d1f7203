#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// Places its children in a grid of equal cells, filled from the start corner along the start axis.
class GridLayoutGroup : public LayoutGroup {
    ORRIN_OBJECT_TYPE(GridLayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner get_startCorner() const { return startCorner_; }
    void set_startCorner(Corner value) { Change(startCorner_, value); }
    Axis get_startAxis() const { return startAxis_; }
    void set_startAxis(Axis value) { Change(startAxis_, value); }
    Constraint get_constraint() const { return constraint_; }
    void set_constraint(Constraint value) { Change(constraint_, value); }
    const Vector2& get_cellSize() const { return cellSize_; }
    void set_cellSize(const Vector2& value) { Change(cellSize_, value); }
    const Vector2& get_spacing() const { return spacing_; }
    void set_spacing(const Vector2& value) { Change(spacing_, value); }
    // At least 1: a smaller count is taken as 1.
    int get_constraintCount() const { return constraintCount_; }
    void set_constraintCount(int value) { Change(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sizes the cells; the vertical pass places them, once both sizes are known.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Corners and axes outside their tables count as the first value.
    int CornerIndex() const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    int constraintCount_ = 2;
};

} // namespace Engine
