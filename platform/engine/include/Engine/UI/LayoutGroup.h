#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Services/RectOffset.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class RectTransform;

// The base of the components that place and size the children of a layout rectangle. The layout runs
// in two passes per axis, horizontal first: CalculateLayoutInput* gathers the sizes (children before
// parents), SetLayout* places the children (parents before children). A child takes part when its
// object is active, it has a layout rectangle and no LayoutElement on it ignores the layout.
class LayoutGroup : public UIBehaviour {
    ORRIN_OBJECT_TYPE(LayoutGroup)
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    // The group's own insets; changing them in place changes the group's margins.
    const std::shared_ptr<RectOffset>& get_padding() const { return padding_; }
    // A null offset raises a null-reference failure.
    void set_padding(std::shared_ptr<RectOffset> value);
    TextAnchor get_childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor value);

    // Gathers the children; subclasses compute the horizontal sizes after this.
    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    virtual float get_minWidth() const { return totalMin_[0]; }
    virtual float get_preferredWidth() const { return totalPreferred_[0]; }
    virtual float get_flexibleWidth() const { return totalFlexible_[0]; }
    virtual float get_minHeight() const { return totalMin_[1]; }
    virtual float get_preferredHeight() const { return totalPreferred_[1]; }
    virtual float get_flexibleHeight() const { return totalFlexible_[1]; }
    virtual int get_layoutPriority() const { return 0; }

protected:
    const std::vector<std::shared_ptr<RectTransform>>& RectChildren() const { return rectChildren_; }
    RectTransform& Rect() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of this size (without padding) starts on the axis, from the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's fraction on the axis (y counts downwards from the top).
    float GetAlignmentOnAxis(int axis) const;
    float Padding(int axis) const;
    // Anchors the child at the parent's top left and puts it at pos (from the top left) on the axis,
    // with the given size, or its own size when size is negative.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    // A changed setting schedules this group's layout for the next update.
    void SetDirty();
    template <class T> void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

private:
    std::shared_ptr<RectOffset> padding_ = std::make_shared<RectOffset>();
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<std::shared_ptr<RectTransform>> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

} // namespace Engine
