/*
 * Registers the base class of visible UI elements for scripts: its colour, material and raycast
 * settings, its dirty marks, and the calls that rebuild, fade and hit-test it. Values that belong
 * to the element's surroundings, such as its canvas, depth and rectangle, are exposed for reading
 * only. Scripts can mark layout, vertices or material as dirty and can also register callbacks for
 * those same three kinds of change. One property, the default material, sits on the class itself
 * and not on an instance.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Graphic.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UnityEvent.h"

#include <cstdint>
#include <memory>

namespace Core {

// Defined once here for the declaration in the class, and passed to ObjectClass below with the
// starting value -1.
int32_t O_Graphic::ID = -1;

// Plain accessors and methods are bound by address, and lambdas are used where the call needs a
// fixed signature or an argument is moved on. Rebuild takes the stage as a bare integer here,
// while the binding of ScribaVell takes the enum and converts it. Layout, vertices and material
// each have a register and an unregister entry; when adding another kind, bind both so that
// scripts can remove what they added.
void O_Graphic::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Engine::Graphic;
    using Engine::UnityAction;
    using Engine::Vector2;
    using CameraPtr = std::shared_ptr<Engine::Camera>;
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    // The UI behaviour base is named by its script name; the VM links it once it is registered.
    ObjectClass<Graphic>(NAME, "EventSystems_UIBehaviour", ID)
        .StaticProperty("defaultGraphicMaterial", Fn<&Graphic::get_defaultGraphicMaterial>{})
        .Property("color", Fn<&Graphic::get_color>{}, Fn<&Graphic::set_color>{})
        .Property("raycastTarget", Fn<&Graphic::get_raycastTarget>{}, Fn<&Graphic::set_raycastTarget>{})
        .Property("raycastPadding", Fn<&Graphic::get_raycastPadding>{}, Fn<&Graphic::set_raycastPadding>{})
        .Property("depth", Fn<&Graphic::get_depth>{})
        .Property("rectTransform", Fn<&Graphic::get_rectTransform>{})
        .Property("canvas", Fn<&Graphic::get_canvas>{})
        .Property("canvasRenderer", Fn<&Graphic::get_canvasRenderer>{})
        .Property("defaultMaterial", [](const Graphic& self) { return self.get_defaultMaterial(); })
        .Property(
            "material", [](const Graphic& self) { return self.get_material(); },
            [](Graphic& self, MaterialPtr material) { self.set_material(std::move(material)); })
        .Property("materialForRendering", Fn<&Graphic::get_materialForRendering>{})
        .Property("mainTexture", [](const Graphic& self) { return self.get_mainTexture(); })
        .Method("SetAllDirty", Fn<&Graphic::SetAllDirty>{})
        .Method("SetLayoutDirty", Fn<&Graphic::SetLayoutDirty>{})
        .Method("SetVerticesDirty", Fn<&Graphic::SetVerticesDirty>{})
        .Method("SetMaterialDirty", Fn<&Graphic::SetMaterialDirty>{})
        .Method("SetRaycastDirty", Fn<&Graphic::SetRaycastDirty>{})
        .Method("OnCullingChanged", Fn<&Graphic::OnCullingChanged>{})
        .Method("Rebuild", [](Graphic& self, int32_t update) { self.Rebuild(update); })
        .Method("LayoutComplete", Fn<&Graphic::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&Graphic::GraphicUpdateComplete>{})
        .Method("SetNativeSize", [](Graphic& self) { self.SetNativeSize(); })
        .Method("Raycast", [](const Graphic& self, Vector2 sp,
                              CameraPtr eventCamera) { return self.Raycast(sp, eventCamera); })
        .Method("PixelAdjustPoint",
                [](const Graphic& self, Vector2 point) { return self.PixelAdjustPoint(point); })
        .Method("GetPixelAdjustedRect", Fn<&Graphic::GetPixelAdjustedRect>{})
        .Method(
            "CrossFadeColor",
            [](Graphic& self, Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
                // The call with four arguments picks the engine's shorter overload. The flags must
                // stay in this order, because exchanging two bools raises no compiler error.
                self.CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha);
            },
            [](Graphic& self, Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
               bool useRGB) {
                // The fifth argument alone selects this form, so a script that wants to control
                // the RGB channels separately, for example to fade only the alpha, has to pass all
                // five: colour, duration, time scale flag, alpha flag and RGB flag.
                self.CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha, useRGB);
            })
        .Method("CrossFadeAlpha",
                [](Graphic& self, float alpha, float duration, bool ignoreTimeScale) {
                    // Takes a bare target alpha where the colour fade takes a whole colour, so a
                    // script needs no colour value to fade an element out.
                    self.CrossFadeAlpha(alpha, duration, ignoreTimeScale);
                })
        .Method("RegisterDirtyLayoutCallback",
                [](Graphic& self, UnityAction::Ptr action) { self.RegisterDirtyLayoutCallback(action); })
        .Method("UnregisterDirtyLayoutCallback",
                [](Graphic& self, UnityAction::Ptr action) { self.UnregisterDirtyLayoutCallback(action); })
        .Method("RegisterDirtyVerticesCallback",
                [](Graphic& self, UnityAction::Ptr action) { self.RegisterDirtyVerticesCallback(action); })
        .Method("UnregisterDirtyVerticesCallback",
                [](Graphic& self, UnityAction::Ptr action) { self.UnregisterDirtyVerticesCallback(action); })
        .Method("RegisterDirtyMaterialCallback",
                [](Graphic& self, UnityAction::Ptr action) { self.RegisterDirtyMaterialCallback(action); })
        .Method("UnregisterDirtyMaterialCallback",
                [](Graphic& self, UnityAction::Ptr action) { self.UnregisterDirtyMaterialCallback(action); })
        .End();
}

} // namespace Core
