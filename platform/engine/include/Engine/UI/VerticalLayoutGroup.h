/*
 * Passes each layout step to the shared base, with axis 0 for horizontal, 1 for vertical, and true
 * for vertical stacking.
 */
#pragma once

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Lines its children up from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ORRIN_OBJECT_TYPE(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        // This override replaces the base step, which would be skipped without this explicit call.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace Engine
