/*
 * Exposes the engine image to scripts under the script base "MaskableGraphic". Bind runs one
 * registration chain: a static material, the writable drawing settings, the values that have a
 * getter alone, and then the methods. An entry binds either an engine member directly through Fn
 * or a small lambda that forwards to the image. The lambdas stand where a shared pointer is taken
 * as an argument and where an entry of the graphic is repeated.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Image.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_MaskableGraphic.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Image.h"

#include <cstdint>
#include <memory>

namespace Core {

// The initializer is a constant, so -1 is in place before any Bind can run; Bind then passes this
// variable to ObjectClass.
int32_t O_Image::ID = -1;

// The sprite and material setters take their shared pointer by value and move it on, so the
// reference made for the call goes to the engine setter without another count change in the
// lambda. A property given only a getter, such as "hasBorder" or "preferredWidth", registers no
// setter, so it offers scripts a value to read and nothing to assign through.
void O_Image::Bind() {
    using namespace Binder;
    using Engine::Image;
    using Engine::Vector2;
    using CameraPtr = std::shared_ptr<Engine::Camera>;
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    // "material", "mainTexture" and "SetNativeSize" repeat the graphic's entries and call the same
    // overridable members.
    ObjectClass<Image>(NAME, O_MaskableGraphic::NAME, ID)
        .StaticProperty("defaultETC1GraphicMaterial", Fn<&Image::get_defaultETC1GraphicMaterial>{})
        .Property("sprite", Fn<&Image::get_sprite>{},
                  [](Image& self, SpritePtr sprite) { self.set_sprite(std::move(sprite)); })
        .Property("overrideSprite", Fn<&Image::get_overrideSprite>{},
                  [](Image& self, SpritePtr sprite) { self.set_overrideSprite(std::move(sprite)); })
        .Property("type", Fn<&Image::get_type>{}, Fn<&Image::set_type>{})
        .Property("preserveAspect", Fn<&Image::get_preserveAspect>{}, Fn<&Image::set_preserveAspect>{})
        .Property("fillCenter", Fn<&Image::get_fillCenter>{}, Fn<&Image::set_fillCenter>{})
        .Property("fillMethod", Fn<&Image::get_fillMethod>{}, Fn<&Image::set_fillMethod>{})
        .Property("fillAmount", Fn<&Image::get_fillAmount>{}, Fn<&Image::set_fillAmount>{})
        .Property("fillClockwise", Fn<&Image::get_fillClockwise>{}, Fn<&Image::set_fillClockwise>{})
        .Property("fillOrigin", Fn<&Image::get_fillOrigin>{}, Fn<&Image::set_fillOrigin>{})
        .Property("alphaHitTestMinimumThreshold", Fn<&Image::get_alphaHitTestMinimumThreshold>{},
                  Fn<&Image::set_alphaHitTestMinimumThreshold>{})
        .Property("useSpriteMesh", Fn<&Image::get_useSpriteMesh>{}, Fn<&Image::set_useSpriteMesh>{})
        .Property("pixelsPerUnitMultiplier", Fn<&Image::get_pixelsPerUnitMultiplier>{},
                  Fn<&Image::set_pixelsPerUnitMultiplier>{})
        .Property(
            "material", [](const Image& self) { return self.get_material(); },
            [](Image& self, MaterialPtr material) { self.set_material(std::move(material)); })
        .Property("mainTexture", [](const Image& self) { return self.get_mainTexture(); })
        .Property("hasBorder", Fn<&Image::get_hasBorder>{})
        .Property("pixelsPerUnit", Fn<&Image::get_pixelsPerUnit>{})
        .Property("minWidth", Fn<&Image::get_minWidth>{})
        .Property("preferredWidth", Fn<&Image::get_preferredWidth>{})
        .Property("flexibleWidth", Fn<&Image::get_flexibleWidth>{})
        .Property("minHeight", Fn<&Image::get_minHeight>{})
        .Property("preferredHeight", Fn<&Image::get_preferredHeight>{})
        .Property("flexibleHeight", Fn<&Image::get_flexibleHeight>{})
        .Property("layoutPriority", Fn<&Image::get_layoutPriority>{})
        .Method("DisableSpriteOptimizations", Fn<&Image::DisableSpriteOptimizations>{})
        .Method("OnBeforeSerialize", Fn<&Image::OnBeforeSerialize>{})
        .Method("OnAfterDeserialize", Fn<&Image::OnAfterDeserialize>{})
        .Method("SetNativeSize", [](Image& self) { self.SetNativeSize(); })
        .Method("CalculateLayoutInputHorizontal", Fn<&Image::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&Image::CalculateLayoutInputVertical>{})
        .Method("IsRaycastLocationValid",
                [](const Image& self, Vector2 screenPoint, CameraPtr eventCamera) {
                    // eventCamera is passed on as a named variable and not moved, so the lambda's
                    // own shared pointer keeps the camera alive until the test has returned.
                    return self.IsRaycastLocationValid(screenPoint, eventCamera);
                })
        .End();
}

} // namespace Core
