/*
 * Registers the rectangular clip mask for scripts, with padding and softness as writable settings
 * and the two rectangles as read-only values. The methods cover the raycast test and the clipping
 * updates, and the base is linked by a plain string.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_RectMask2D.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/RectMask2D.h"

#include <cstdint>
#include <memory>

namespace Core {

int32_t O_RectMask2D::ID = -1;

void O_RectMask2D::Bind() {
    using namespace Binder;
    using Engine::RectMask2D;
    using Engine::Vector2;
    using CameraPtr = std::shared_ptr<Engine::Camera>;

    ObjectClass<RectMask2D>(NAME, "EventSystems_UIBehaviour", ID)
        .Property("padding", Fn<&RectMask2D::get_padding>{}, Fn<&RectMask2D::set_padding>{})
        .Property("softness", Fn<&RectMask2D::get_softness>{}, Fn<&RectMask2D::set_softness>{})
        .Property("canvasRect", Fn<&RectMask2D::get_canvasRect>{})
        .Property("rectTransform", Fn<&RectMask2D::get_rectTransform>{})
        .Method("IsRaycastLocationValid",
                [](const RectMask2D& self, Vector2 sp, CameraPtr eventCamera) {
                    // The camera is passed on without a move, so the lambda's shared pointer holds
                    // it until the engine's answer is ready to return.
                    return self.IsRaycastLocationValid(sp, eventCamera);
                })
        .Method("PerformClipping", Fn<&RectMask2D::PerformClipping>{})
        .Method("UpdateClipSoftness", Fn<&RectMask2D::UpdateClipSoftness>{})
        .End();
}

} // namespace Core
