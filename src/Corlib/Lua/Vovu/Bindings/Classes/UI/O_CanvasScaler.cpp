/*
 * Registers the canvas scaler as a script class made up purely of properties, with no methods to
 * call. Each property names a getter and a setter of the engine class, so a write from a script
 * runs the same setter as engine code would.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_CanvasScaler.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/CanvasScaler.h"

namespace Core {

int32_t O_CanvasScaler::ID = -1;

// The base is given as a literal script name because no binding header for it is included here.
// The compiler cannot check that string, so it has to match the registered name letter for letter,
// and a rename must be repeated here.
void O_CanvasScaler::Bind() {
    using namespace Binder;
    using Engine::CanvasScaler;

    // Scalers live on scene objects: scripts add and find them there, so the class has no factory.
    ObjectClass<CanvasScaler>(NAME, "EventSystems_UIBehaviour", ID)
        .Property("uiScaleMode", Fn<&CanvasScaler::get_uiScaleMode>{}, Fn<&CanvasScaler::set_uiScaleMode>{})
        .Property("screenMatchMode", Fn<&CanvasScaler::get_screenMatchMode>{},
                  Fn<&CanvasScaler::set_screenMatchMode>{})
        .Property("physicalUnit", Fn<&CanvasScaler::get_physicalUnit>{}, Fn<&CanvasScaler::set_physicalUnit>{})
        .Property("referencePixelsPerUnit", Fn<&CanvasScaler::get_referencePixelsPerUnit>{},
                  Fn<&CanvasScaler::set_referencePixelsPerUnit>{})
        .Property("scaleFactor", Fn<&CanvasScaler::get_scaleFactor>{}, Fn<&CanvasScaler::set_scaleFactor>{})
        .Property("matchWidthOrHeight", Fn<&CanvasScaler::get_matchWidthOrHeight>{},
                  Fn<&CanvasScaler::set_matchWidthOrHeight>{})
        .Property("fallbackScreenDPI", Fn<&CanvasScaler::get_fallbackScreenDPI>{},
                  Fn<&CanvasScaler::set_fallbackScreenDPI>{})
        .Property("defaultSpriteDPI", Fn<&CanvasScaler::get_defaultSpriteDPI>{},
                  Fn<&CanvasScaler::set_defaultSpriteDPI>{})
        .Property("dynamicPixelsPerUnit", Fn<&CanvasScaler::get_dynamicPixelsPerUnit>{},
                  Fn<&CanvasScaler::set_dynamicPixelsPerUnit>{})
        .Property("referenceResolution", Fn<&CanvasScaler::get_referenceResolution>{},
                  Fn<&CanvasScaler::set_referenceResolution>{})
        .End();
}

} // namespace Core
