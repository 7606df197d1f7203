#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Runtime/Object.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

// Screen points, cameras and layout rectangles. A null camera means an overlay: screen and world
// coordinates are the same. Every member is static; an instance holds nothing.
class RectTransformUtility : public Runtime::Object {
    ORRIN_OBJECT_TYPE(RectTransformUtility)

public:
    // Snapped to whole pixels when the canvas is pixel perfect; unchanged otherwise.
    static Vector2 PixelAdjustPoint(const Vector2& point, const Transform* elementTransform,
                                    const Canvas* canvas);
    static Rect PixelAdjustRect(const RectTransform* rectTransform, const Canvas* canvas);
    // `offset` moves the left, bottom, right and top edges inwards.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* cam = nullptr, const Vector4& offset = Vector4());
    // Where the ray through the screen point meets the rectangle's plane; false when it does not, leaving
    // the point as it was.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPos);
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
    // The bounds of the layout rectangles at and below `child`, in the space of `root`.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* trans);
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
    // Mirrors the pivot (and, unless the positioning is kept, the anchors and position) along axis 0 (x) or
    // 1 (y); another axis raises an index failure.
    static void FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning, bool recursive);
    static void FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive);
};

} // namespace Engine
