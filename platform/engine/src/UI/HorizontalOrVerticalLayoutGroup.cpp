/*
 * Lays children out in one row or one column, with the same code serving both through the axis and
 * isVertical arguments. CalcAlongAxis gathers the children's minimum, preferred and flexible sizes
 * into the group's totals for an axis. SetChildrenAlongAxis then compares those totals with the
 * real size and hands out the space, so the totals of an axis must be computed before its children
 * are set. Both take child sizes from GetChildSizes and scales from ScaleFactor, which keeps
 * measuring and placing in agreement.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/Scene/RectTransform.h"
#include "UI/LayoutUtility.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// Mathf's clamp: the minimum wins over a maximum below it.
float ClampSize(float value, float min, float max) {
    // std::clamp requires a maximum no lower than the minimum, which the sizes here need not
    // satisfy: 50 with minimum 80 and maximum 60 gives 80.
    if (value < min)
        return min;
    return value > max ? max : value;
}

} // namespace

float HorizontalOrVerticalLayoutGroup::ScaleFactor(const RectTransform& child, int axis) const {
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    return useScale ? child.get_localScale()[axis] : 1.0f;
}

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                               bool forceExpand) const {
    ChildSizes sizes;
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred, so interpolating between the two leaves it unchanged.
    if (!controlSize) {
        sizes.min = child.get_sizeDelta()[axis];
        sizes.preferred = sizes.min;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // A weight of at least 1 gives each child a share of the surplus, while a larger weight of its
    // own is kept.
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = Padding(axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis runs across the stacking direction: axis 0 of a vertical group or axis 1
    // of a horizontal one. Sizes across take the largest child, sizes along add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (const auto& child : children) {
        ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = ScaleFactor(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min * scale + spacing_;
            totalPreferred += sizes.preferred * scale + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child added a spacing, but n children have n - 1 gaps. With padding 20, spacing 10 and
    // minimums 50 and 70, the total is 20 + 60 + 80 - 10 = 150.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps the range from minimum to preferred from being negative, which the interpolation in
    // SetChildrenAlongAxis relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    if (!GetOwner())
        return;
    const float size = Rect().get_rect().get_size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);

    // A copy, so that reversing the arrangement leaves the group's own list in order.
    std::vector<std::shared_ptr<RectTransform>> children = RectChildren();
    if (reverseArrangement_)
        std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - Padding(axis);
        for (const auto& child : children) {
            ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            const float scale = ScaleFactor(*child, axis);
            // With an inner size of 200, a minimum of 50 and a preferred size of 120, a child
            // without flexible size gets 120 and a flexible one gets 200.
            float requiredSpace =
                ClampSize(innerSize, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float startOffset = GetStartOffset(axis, requiredSpace * scale);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                // The child keeps its size and is aligned within its cell: a child of 80 in a cell
                // of 200 with alignment 0.5 moves by 60.
                float offsetInCell = (requiredSpace - child->get_sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell * scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? get_padding()->get_left() : get_padding()->get_top());
    const float totalMin = axis == 0 ? get_minWidth() : get_minHeight();
    const float totalPreferred = axis == 0 ? get_preferredWidth() : get_preferredHeight();
    const float totalFlexible = axis == 0 ? get_flexibleWidth() : get_flexibleHeight();
    float itemFlexibleMultiplier = 0;
    const float surplusSpace = size - totalPreferred;
    // Surplus either shifts the whole row, when no child is flexible, or is shared by weight: 60
    // left over and a total weight of 2 give 30 per unit.
    if (surplusSpace > 0) {
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - Padding(axis));
        else if (totalFlexible > 0)
            itemFlexibleMultiplier = surplusSpace / totalFlexible;
    }
    // Shows how far the size lies between the two totals: 150 between 100 and 200 gives 0.5, so a
    // child with minimum 40 and preferred 80 gets 60. Below the total minimum it stays 0 and the
    // children keep their minimums. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (totalMin != totalPreferred)
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);

    for (const auto& child : children) {
        ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = ScaleFactor(*child, axis);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minMaxLerp;
        childSize += sizes.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->get_sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell * scale);
        }
        pos += childSize * scale + spacing_;
    }
}

} // namespace Engine
