/*
 * Registers a small record of three lightmap textures for Lua, with a factory so that scripts can
 * build one and fill it in. Each texture has a plain getter and setter pair, and records made this
 * way have the type that the lightmaps property of O_LightmapSettings accepts.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LightmapData.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Rendering/LightmapData.h"
#include "Engine/Rendering/Texture2D.h"

#include <memory>

namespace Core {

int32_t O_LightmapData::ID = -1;

void O_LightmapData::Bind() {
    using namespace Binder;
    using Engine::LightmapData;

    // Under "Object": the record is no engine object.
    ObjectClass<LightmapData>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<LightmapData>(); })
        .Property("lightmapColor", Fn<&LightmapData::get_lightmapColor>{},
                  Fn<&LightmapData::set_lightmapColor>{})
        .Property("lightmapDir", Fn<&LightmapData::get_lightmapDir>{}, Fn<&LightmapData::set_lightmapDir>{})
        .Property("shadowMask", Fn<&LightmapData::get_shadowMask>{}, Fn<&LightmapData::set_shadowMask>{})
        .End();
}

} // namespace Core
