/*
 * Runs the four layout passes through the base class's shared axis code, where axis 0 is width, 1
 * is height, and false for isVertical lines the children up along x.
 */
#pragma once

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Lines its children up from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ORRIN_OBJECT_TYPE(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    // Does not gather the children again, so the horizontal pass has to run first.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace Engine
