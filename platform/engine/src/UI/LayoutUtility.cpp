/*
 * Works out the layout sizes of a rectangle and sets its size on one axis. The three getters share
 * LayoutProperty, which passes the values of the enabled elements, then those of the enabled
 * groups, through one selection rule. The order of the components does not affect the outcome.
 * Each call reads the components anew, and group values are the totals that the group reports at
 * that time.
 */
#include "UI/LayoutUtility.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace Engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

float ElementValue(const LayoutElement& e, Kind kind, int axis) {
    switch (kind) {
    case Kind::Min:
        return axis == 0 ? e.get_minWidth() : e.get_minHeight();
    case Kind::Preferred:
        return axis == 0 ? e.get_preferredWidth() : e.get_preferredHeight();
    default:
        return axis == 0 ? e.get_flexibleWidth() : e.get_flexibleHeight();
    }
}

float GroupValue(const LayoutGroup& g, Kind kind, int axis) {
    switch (kind) {
    case Kind::Min:
        return axis == 0 ? g.get_minWidth() : g.get_minHeight();
    case Kind::Preferred:
        return axis == 0 ? g.get_preferredWidth() : g.get_preferredHeight();
    default:
        return axis == 0 ? g.get_flexibleWidth() : g.get_flexibleHeight();
    }
}

float LayoutProperty(const RectTransform& rect, Kind kind, int axis, float defaultValue) {
    GameObject* owner = rect.GetOwner();
    if (!owner)
        return defaultValue;
    float result = defaultValue;
    int bestPriority = INT_MIN;
    auto consider = [&](float value, int priority) {
        // A negative value means not set. It is dropped before the priority is looked at, so it
        // cannot hide a real value of lower priority.
        if (value < 0)
            return;
        // Values 200 at priority 0, then 50 and 80 at priority 1, give 80: the higher priority
        // replaces the 200, and the tie takes the larger.
        if (priority > bestPriority) {
            bestPriority = priority;
            result = value;
        } else if (priority == bestPriority) {
            result = std::max(result, value);
        }
    };
    for (const auto& c : owner->GetComponents(Runtime::TypeOf<LayoutElement>())) {
        const auto& e = static_cast<const LayoutElement&>(*c);
        if (e.get_isActiveAndEnabled())
            consider(ElementValue(e, kind, axis), e.get_layoutPriority());
    }
    for (const auto& c : owner->GetComponents(Runtime::TypeOf<LayoutGroup>())) {
        const auto& g = static_cast<const LayoutGroup&>(*c);
        if (g.get_isActiveAndEnabled())
            consider(GroupValue(g, kind, axis), g.get_layoutPriority());
    }
    return result;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, Kind::Min, axis, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // A minimum of 120 with a preferred size of 80 gives 120.
    return std::max(LayoutProperty(rect, Kind::Min, axis, 0), LayoutProperty(rect, Kind::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, Kind::Flexible, axis, 0);
}

void LayoutUtility::SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size) {
    float parentSize = 0;
    // Without a RectTransform as parent the anchors span nothing, so the size is stored as it is.
    if (auto parent = std::dynamic_pointer_cast<RectTransform>(rect.get_parent()))
        parentSize = parent->get_rect().get_size()[axis];
    Vector2 sizeDelta = rect.get_sizeDelta();
    // sizeDelta is the size beyond the span of the anchors: anchors 0 to 1 in a parent 200 wide
    // and a wanted size of 150 give -50.
    sizeDelta[axis] = size - parentSize * (rect.get_anchorMax()[axis] - rect.get_anchorMin()[axis]);
    rect.set_sizeDelta(sizeDelta);
}

} // namespace Engine
