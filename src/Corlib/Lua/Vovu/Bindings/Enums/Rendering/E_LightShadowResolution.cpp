/*
 * Exposes the shadow resolutions to Lua, four fixed levels and FromQualitySettings, which defers
 * to the quality settings. The numbers behind them come from the engine's enum.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightShadowResolution.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_LightShadowResolution::Bind() {
    using Engine::LightShadowResolution;
    Binder::EnumModule(NAME)
        .Value("Low", LightShadowResolution::Low)
        .Value("Medium", LightShadowResolution::Medium)
        .Value("High", LightShadowResolution::High)
        .Value("VeryHigh", LightShadowResolution::VeryHigh)
        .Value("FromQualitySettings", LightShadowResolution::FromQualitySettings)
        .End();
}

} // namespace Core
