/*
 * Converts between screen, world and rectangle space, snaps points and rectangles to pixels,
 * measures hierarchies and mirrors layouts. The screen conversions build on one another: a screen
 * point becomes a ray, the ray meets the rectangle's plane at a world point, and that point
 * becomes a local one, against which containment is tested. A null camera means that screen and
 * world coordinates coincide. The methods keep no state, and the flips write directly to the
 * transforms they are given.
 */
#include "Engine/UI/RectTransformUtility.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Exception.h"

#include <array>
#include <cmath>
#include <memory>

namespace Engine {

ORRIN_DEFINE_OBJECT_TYPE(RectTransformUtility, "RectTransformUtility", Runtime::Object)

namespace {

// World-space canvases are left out because their units don't correspond to screen pixels.
bool PixelPerfect(const Canvas* canvas) {
    return canvas != nullptr && canvas->get_pixelPerfect() &&
           canvas->get_renderMode() != RenderMode::WorldSpace;
}

// Returns a reference so that the flip code can assign to the chosen component.
float& Axis(Vector2& v, int axis) {
    if (axis == 0)
        return v.x;
    if (axis == 1)
        return v.y;
    throw Runtime::Exception("Invalid Vector2 index!", Runtime::ExceptionKind::IndexOutOfRange);
}

template <class F> void ForEachChildRect(RectTransform& rect, F&& f) {
    for (int i = 0; i < rect.get_childCount(); ++i) {
        if (auto child = std::dynamic_pointer_cast<RectTransform>(rect.GetChild(i)))
            f(*child);
    }
}

} // namespace

Vector2 RectTransformUtility::PixelAdjustPoint(const Vector2& point, const Transform*, const Canvas* canvas) {
    if (!PixelPerfect(canvas))
        return point;
    return Vector2(std::round(point.x), std::round(point.y));
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rectTransform, const Canvas* canvas) {
    Rect rect = Runtime::CheckNotNull(rectTransform).get_rect();
    if (!PixelPerfect(canvas))
        return rect;
    // The edges are rounded, not the size, so neighbours sharing an edge still meet. An edge pair
    // of 0.4 and 10.6 becomes 0 and 11, turning a width of 10.2 into 11.
    return Rect::MinMaxRect(std::round(rect.get_xMin()), std::round(rect.get_yMin()),
                            std::round(rect.get_xMax()), std::round(rect.get_yMax()));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* cam, const Vector4& offset) {
    Vector2 local;
    // This call also rejects a null rectangle, so the dereference below it needs no test of its
    // own.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local))
        return false;
    Rect r = rect->get_rect();
    // Points on an edge count as inside. Positive offsets move the left, bottom, right and top
    // edges inwards, in that order.
    return local.x >= r.get_xMin() + offset.x && local.y >= r.get_yMin() + offset.y &&
           local.x <= r.get_xMax() - offset.z && local.y <= r.get_yMax() - offset.w;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint, const Camera* cam,
                                                              Vector3& worldPoint) {
    const RectTransform& target = Runtime::CheckNotNull(rect);
    Ray ray = ScreenPointToRay(cam, screenPoint);
    // The plane passes through the rectangle's position and turns with it, so tilted rectangles
    // work as well.
    Plane plane(target.get_rotation() * Vector3::get_back(), target.get_position());
    float enter = 0.0f;
    // A ray that doesn't reach the plane leaves worldPoint untouched, so callers must look at the
    // result first.
    if (!plane.Raycast(ray, enter))
        return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint, const Camera* cam,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world))
        return false;
    // The point lies on the rectangle's own plane, so its local z is about zero and can be
    // dropped.
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, const Vector2& screenPos) {
    if (cam != nullptr)
        return cam->ScreenPointToRay(Vector3(screenPos.x, screenPos.y, 0.0f));
    // The ray starts 100 units in front of the z = 0 plane and runs straight along z, so x and y
    // carry over unchanged.
    return Ray(Vector3(screenPos.x, screenPos.y, -100.0f), Vector3::get_forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (cam == nullptr)
        return Vector2(worldPoint.x, worldPoint.y);
    Vector3 screen = cam->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* trans) {
    return CalculateRelativeRectTransformBounds(trans, trans);
}

// Encloses the corners of the child's rectangle and those below it, measured in root's space. If
// there are none, the bounds stay at their default.
Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
    const Transform& space = Runtime::CheckNotNull(root);
    const Transform& top = Runtime::CheckNotNull(child);
    auto owner = top.get_gameObject();
    bool any = false;
    Bounds bounds;
    for (const auto& component :
         Runtime::CheckNotNull(owner).GetComponentsInChildren(RectTransform::StaticType())) {
        auto* rect = static_cast<const RectTransform*>(component.get());
        for (const Vector3& corner : rect->GetWorldCorners()) {
            Vector3 local = space.InverseTransformPoint(corner);
            // The first corner starts the box; growing a default box would include root's origin.
            if (!any)
                bounds = Bounds(local, Vector3());
            else
                bounds.Encapsulate(local);
            any = true;
        }
    }
    return bounds;
}

// Mirrors a rectangle along one axis, 0 for x and 1 for y. With keepPositioning the pivot alone is
// mirrored, not the anchors or the anchored position.
void RectTransformUtility::FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning,
                                            bool recursive) {
    if (rect == nullptr)
        return;
    // Tested before anything is changed, so a bad axis leaves the whole hierarchy as it was.
    if (axis != 0 && axis != 1)
        throw Runtime::Exception("Invalid Vector2 index!", Runtime::ExceptionKind::IndexOutOfRange);
    // Children are mirrored in full whatever the caller chose for the root, as they have to change
    // sides within it.
    if (recursive)
        ForEachChildRect(*rect, [&](RectTransform& child) { FlipLayoutOnAxis(&child, axis, false, true); });
    Vector2 pivot = rect->get_pivot();
    Axis(pivot, axis) = 1.0f - Axis(pivot, axis);
    rect->set_pivot(pivot);
    if (keepPositioning)
        return;
    Vector2 position = rect->get_anchoredPosition();
    Axis(position, axis) = -Axis(position, axis);
    rect->set_anchoredPosition(position);
    Vector2 anchorMin = rect->get_anchorMin();
    Vector2 anchorMax = rect->get_anchorMax();
    // The old minimum is saved because the next line overwrites it. Swapping the two keeps them in
    // order: 0.1 and 0.4 become 0.6 and 0.9.
    float min = Axis(anchorMin, axis);
    Axis(anchorMin, axis) = 1.0f - Axis(anchorMax, axis);
    Axis(anchorMax, axis) = 1.0f - min;
    rect->set_anchorMin(anchorMin);
    rect->set_anchorMax(anchorMax);
}

// Exchanges x and y, turning a row into a column. The size is exchanged even with keepPositioning,
// and a second call with the same arguments restores the first state.
void RectTransformUtility::FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive) {
    if (rect == nullptr)
        return;
    if (recursive)
        ForEachChildRect(*rect, [&](RectTransform& child) { FlipLayoutAxes(&child, false, true); });
    auto swap = [](const Vector2& v) { return Vector2(v.y, v.x); };
    rect->set_pivot(swap(rect->get_pivot()));
    rect->set_sizeDelta(swap(rect->get_sizeDelta()));
    if (keepPositioning)
        return;
    rect->set_anchoredPosition(swap(rect->get_anchoredPosition()));
    rect->set_anchorMin(swap(rect->get_anchorMin()));
    rect->set_anchorMax(swap(rect->get_anchorMax()));
}

} // namespace Engine
