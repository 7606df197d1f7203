/*
 * Registers the stencil mask for scripts, with its base given as a plain string. Scripts get one
 * writable switch, the mask's rectangle and graphic as read-only values, the enabled check, and
 * two lambdas that pass shared pointers on to the engine's raycast and material functions.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Mask.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"

#include <cstdint>
#include <memory>

namespace Core {

int32_t O_Mask::ID = -1;

void O_Mask::Bind() {
    using namespace Binder;
    using Engine::Mask;
    using Engine::Vector2;
    using CameraPtr = std::shared_ptr<Engine::Camera>;
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    ObjectClass<Mask>(NAME, "EventSystems_UIBehaviour", ID)
        .Property("showMaskGraphic", Fn<&Mask::get_showMaskGraphic>{}, Fn<&Mask::set_showMaskGraphic>{})
        .Property("rectTransform", Fn<&Mask::get_rectTransform>{})
        .Property("graphic", Fn<&Mask::get_graphic>{})
        .Method("MaskEnabled", Fn<&Mask::MaskEnabled>{})
        .Method("IsRaycastLocationValid",
                [](const Mask& self, Vector2 sp, CameraPtr eventCamera) {
                    // The lambda owns eventCamera for the whole test, since it passes the pointer
                    // on without a move. The material lambda below does the same with
                    // baseMaterial.
                    return self.IsRaycastLocationValid(sp, eventCamera);
                })
        .Method("GetModifiedMaterial",
                [](Mask& self, MaterialPtr baseMaterial) { return self.GetModifiedMaterial(baseMaterial); })
        .End();
}

} // namespace Core
