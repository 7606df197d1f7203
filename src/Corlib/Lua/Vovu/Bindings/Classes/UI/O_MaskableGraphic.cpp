/*
 * Registers the script class that sits between the plain graphic and drawable elements such as
 * "Image" and "RawImage". Its chain adds two masking flags, the material hook and the clipping
 * calls, which those elements then reach through their script base.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_MaskableGraphic.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Graphic.h"

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Material.h"
#include "Engine/UI/MaskableGraphic.h"

#include <cstdint>
#include <memory>

namespace Core {

int32_t O_MaskableGraphic::ID = -1;

void O_MaskableGraphic::Bind() {
    using namespace Binder;
    using Engine::MaskableGraphic;
    using Engine::Rect;
    using Engine::Vector2;
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    // The clip lambdas take their rectangle, flag and vector by value, so what they hand to the
    // engine is their own copy for that one call.
    ObjectClass<MaskableGraphic>(NAME, O_Graphic::NAME, ID)
        .Property("maskable", Fn<&MaskableGraphic::get_maskable>{}, Fn<&MaskableGraphic::set_maskable>{})
        .Property("isMaskingGraphic", Fn<&MaskableGraphic::get_isMaskingGraphic>{},
                  Fn<&MaskableGraphic::set_isMaskingGraphic>{})
        .Method("GetModifiedMaterial",
                [](const MaskableGraphic& self, MaterialPtr baseMaterial) {
                    // baseMaterial is moved because the lambda has no further use for it; it may
                    // be empty afterwards, so nothing should read it past this call.
                    return self.GetModifiedMaterial(std::move(baseMaterial));
                })
        .Method("Cull",
                [](MaskableGraphic& self, Rect clipRect, bool validRect) { self.Cull(clipRect, validRect); })
        .Method("SetClipRect", [](MaskableGraphic& self, Rect clipRect,
                                  bool validRect) { self.SetClipRect(clipRect, validRect); })
        .Method("SetClipSoftness",
                [](MaskableGraphic& self, Vector2 clipSoftness) { self.SetClipSoftness(clipSoftness); })
        .Method("RecalculateClipping", Fn<&MaskableGraphic::RecalculateClipping>{})
        .Method("RecalculateMasking", Fn<&MaskableGraphic::RecalculateMasking>{})
        .End();
}

} // namespace Core
