/*
 * Exposes the engine's helpers that relate screen points, cameras and canvases to layout
 * rectangles. Bind registers them as static functions, and each lambda forwards its arguments in
 * the same order to the engine function of the same name. Where the engine offers several argument
 * counts, one script name carries several lambdas. Functions that find a point also report through
 * an Out parameter beside their return value.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectTransformUtility.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Core {

int32_t O_RectTransformUtility::ID = -1;

void O_RectTransformUtility::Bind() {
    using namespace Binder;
    using Engine::Camera;
    using Engine::Canvas;
    using Engine::RectTransform;
    using Engine::RectTransformUtility;
    using Engine::Transform;
    using Engine::Vector2;
    using Engine::Vector3;

    // Transforms, cameras and canvases arrive as raw pointers, and none of the lambdas tests them,
    // so whatever pointer the binder supplies goes on to the engine as it is.
    ObjectClass<RectTransformUtility>(NAME, O_Object::NAME, ID)
        .StaticFunction("PixelAdjustPoint",
                        [](Vector2 point, Transform* elementTransform, Canvas* canvas) {
                            return RectTransformUtility::PixelAdjustPoint(point, elementTransform, canvas);
                        })
        .StaticFunction("PixelAdjustRect",
                        [](RectTransform* rectTransform, Canvas* canvas) {
                            return RectTransformUtility::PixelAdjustRect(rectTransform, canvas);
                        })
        .StaticFunction(
            "RectangleContainsScreenPoint",
            [](RectTransform* rect, Vector2 screenPoint) {
                // Passes no camera at all, which leaves that choice to the engine's shorter form.
                return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint);
            },
            [](RectTransform* rect, Vector2 screenPoint, Camera* cam) {
                return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, cam);
            },
            [](RectTransform* rect, Vector2 screenPoint, Camera* cam, Engine::Vector4 offset) {
                // The longest of the three forms. They differ in the number of arguments, 2, 3 or
                // 4, and each adds one at the end, so the earlier positions keep their meaning.
                return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, cam, offset);
            })
        .StaticFunction("ScreenPointToWorldPointInRectangle",
                        [](RectTransform* rect, Vector2 screenPoint, Camera* cam, Out<Vector3>& worldPoint) {
                            // The engine writes the point into worldPoint.Value, while its return
                            // value goes back separately. The parameter must stay a reference:
                            // with a copy, the point written here would be lost when the lambda
                            // ends.
                            return RectTransformUtility::ScreenPointToWorldPointInRectangle(
                                rect, screenPoint, cam, worldPoint.Value);
                        })
        .StaticFunction("ScreenPointToLocalPointInRectangle",
                        [](RectTransform* rect, Vector2 screenPoint, Camera* cam, Out<Vector2>& localPoint) {
                            // Same shape as the world version, but the result is a Vector2, so the
                            // two Out types can't be exchanged.
                            return RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                rect, screenPoint, cam, localPoint.Value);
                        })
        .StaticFunction("ScreenPointToRay",
                        [](Camera* cam, Vector2 screenPos) {
                            return RectTransformUtility::ScreenPointToRay(cam, screenPos);
                        })
        .StaticFunction("WorldToScreenPoint",
                        [](Camera* cam, Vector3 worldPoint) {
                            return RectTransformUtility::WorldToScreenPoint(cam, worldPoint);
                        })
        .StaticFunction(
            "CalculateRelativeRectTransformBounds",
            [](Transform* trans) {
                return RectTransformUtility::CalculateRelativeRectTransformBounds(trans);
            },
            [](Transform* root, Transform* child) {
                // Root comes first and child second; both are Transform pointers, so swapping them
                // would compile.
                return RectTransformUtility::CalculateRelativeRectTransformBounds(root, child);
            })
        .StaticFunction("FlipLayoutOnAxis",
                        [](RectTransform* rect, int32_t axis, bool keepPositioning, bool recursive) {
                            // Both flags are bool and sit side by side: keepPositioning comes
                            // before recursive here and in FlipLayoutAxes, which has no axis
                            // argument.
                            RectTransformUtility::FlipLayoutOnAxis(rect, axis, keepPositioning, recursive);
                        })
        .StaticFunction("FlipLayoutAxes",
                        [](RectTransform* rect, bool keepPositioning, bool recursive) {
                            RectTransformUtility::FlipLayoutAxes(rect, keepPositioning, recursive);
                        })
        .End();
}

} // namespace Core
