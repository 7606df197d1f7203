#pragma once

#include "Engine/UI/UIBehaviour.h"

namespace Engine {

// An element's own sizes for the layout groups around it. A negative size is unset: the element then
// gives no value of that kind, and what else lies on the object decides it.
class LayoutElement : public UIBehaviour {
    ORRIN_OBJECT_TYPE(LayoutElement)
public:
    bool get_ignoreLayout() const { return ignoreLayout_; }
    void set_ignoreLayout(bool value) { Change(ignoreLayout_, value); }
    virtual float get_minWidth() const { return minWidth_; }
    void set_minWidth(float value) { Change(minWidth_, value); }
    virtual float get_minHeight() const { return minHeight_; }
    void set_minHeight(float value) { Change(minHeight_, value); }
    virtual float get_preferredWidth() const { return preferredWidth_; }
    void set_preferredWidth(float value) { Change(preferredWidth_, value); }
    virtual float get_preferredHeight() const { return preferredHeight_; }
    void set_preferredHeight(float value) { Change(preferredHeight_, value); }
    virtual float get_flexibleWidth() const { return flexibleWidth_; }
    void set_flexibleWidth(float value) { Change(flexibleWidth_, value); }
    virtual float get_flexibleHeight() const { return flexibleHeight_; }
    void set_flexibleHeight(float value) { Change(flexibleHeight_, value); }
    virtual int get_layoutPriority() const { return layoutPriority_; }
    void set_layoutPriority(int value) { Change(layoutPriority_, value); }

    // The element's sizes are its fields; there is nothing to compute.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

private:
    template <class T> void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
    // Schedules the layout around this element for the next update.
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

} // namespace Engine
