/*
 * Exposes the shadow casting modes to Lua. Besides Off and On, scripts can name TwoSided and
 * ShadowsOnly, so the setting is not a plain boolean.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_ShadowCastingMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_ShadowCastingMode::Bind() {
    using Engine::ShadowCastingMode;
    Binder::EnumModule(NAME)
        .Value("Off", ShadowCastingMode::Off)
        .Value("On", ShadowCastingMode::On)
        .Value("TwoSided", ShadowCastingMode::TwoSided)
        .Value("ShadowsOnly", ShadowCastingMode::ShadowsOnly)
        .End();
}

} // namespace Core
