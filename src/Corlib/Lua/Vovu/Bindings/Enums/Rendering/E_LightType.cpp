/*
 * Exposes the engine's light types to Lua. Area and Rectangle are both registered, so a script may
 * use either name for the area light.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Rendering/E_LightType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/RenderingEnums.h"

namespace Core {

void E_LightType::Bind() {
    using Engine::LightType;
    Binder::EnumModule(NAME)
        .Value("Spot", LightType::Spot)
        .Value("Directional", LightType::Directional)
        .Value("Point", LightType::Point)
        .Value("Area", LightType::Area)
        .Value("Rectangle", LightType::Rectangle)
        .Value("Disc", LightType::Disc)
        .End();
}

} // namespace Core
