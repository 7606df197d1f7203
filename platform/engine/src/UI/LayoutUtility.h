#pragma once

namespace Engine {

class RectTransform;

// The layout sizes of a layout rectangle, from the layout components on its object: of the enabled
// sources that give a value (a layout element's set sizes, a layout group's totals), those of the
// highest layout priority decide, the largest of them winning. Axis 0 is horizontal, 1 vertical.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
// Never below the minimum size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// Sets the rectangle's size on the axis, keeping its anchors.
void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size);

} // namespace LayoutUtility

} // namespace Engine
