#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// A group that lines its children up along one axis, with spacing between them, and fits them across
// the other. With child control on an axis the group sets the children's sizes there (between their
// minimum and preferred sizes, then shares the surplus by their flexible sizes); without it, it only
// moves them. Force-expand makes every child's flexible size at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ORRIN_OBJECT_TYPE(HorizontalOrVerticalLayoutGroup)
public:
    float get_spacing() const { return spacing_; }
    void set_spacing(float value) { Change(spacing_, value); }
    bool get_childForceExpandWidth() const { return childForceExpandWidth_; }
    void set_childForceExpandWidth(bool value) { Change(childForceExpandWidth_, value); }
    bool get_childForceExpandHeight() const { return childForceExpandHeight_; }
    void set_childForceExpandHeight(bool value) { Change(childForceExpandHeight_, value); }
    bool get_childControlWidth() const { return childControlWidth_; }
    void set_childControlWidth(bool value) { Change(childControlWidth_, value); }
    bool get_childControlHeight() const { return childControlHeight_; }
    void set_childControlHeight(bool value) { Change(childControlHeight_, value); }
    // Children's sizes are taken times their local scale on that axis.
    bool get_childScaleWidth() const { return childScaleWidth_; }
    void set_childScaleWidth(bool value) { Change(childScaleWidth_, value); }
    bool get_childScaleHeight() const { return childScaleHeight_; }
    void set_childScaleHeight(bool value) { Change(childScaleHeight_, value); }
    // Lines the children up from the last to the first.
    bool get_reverseArrangement() const { return reverseArrangement_; }
    void set_reverseArrangement(bool value) { Change(reverseArrangement_, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    ChildSizes GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
    float ScaleFactor(const RectTransform& child, int axis) const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

} // namespace Engine
