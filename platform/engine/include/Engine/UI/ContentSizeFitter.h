#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine {

// Sizes its own layout rectangle to the minimum or preferred size of what lies on its object (a layout
// group's totals, a layout element's sizes), per axis.
class ContentSizeFitter : public UIBehaviour {
    ORRIN_OBJECT_TYPE(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode get_horizontalFit() const { return horizontalFit_; }
    void set_horizontalFit(FitMode value);
    FitMode get_verticalFit() const { return verticalFit_; }
    void set_verticalFit(FitMode value);

    virtual void SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
    virtual void SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace Engine
