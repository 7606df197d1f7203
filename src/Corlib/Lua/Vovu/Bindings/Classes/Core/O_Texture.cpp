/*
 * Publishes the engine's texture base type to scripts, as a set of static figures and switches
 * plus the members an instance carries. Bind builds the whole description in one chained
 * expression: ObjectClass opens it with the class name, the parent's name and the ID, the links
 * add entries, and End closes it. Script calls then go to the engine functions named in the
 * entries, so no texture state is kept here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Texture.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Rendering/Texture.h"

namespace Core {

// A constant initialiser, so the value is in place before any dynamic initialisation runs and
// cannot overwrite an ID stored during start-up.
int32_t O_Texture::ID = -1;

// An entry with one accessor is read-only and one with two is also writable, so "mipmapCount" can
// only be read while "anisoLevel" can be set too. "GenerateAllMips" is a constant with no getter
// to point at, so a lambda returns it as a plain int32_t; the braces make the compiler reject a
// narrowing conversion. The chain has no Factory, so this class registers no constructor.
void O_Texture::Bind() {
    using namespace Binder;
    using Engine::Texture;

    // "width", "height" and "isReadable" go through the texture's own kind: a render texture resizes, a
    // 2D texture refuses.
    ObjectClass<Texture>(NAME, O_UObject::NAME, ID)
        .StaticProperty("GenerateAllMips", [] { return int32_t{Texture::GenerateAllMips}; })
        .StaticProperty("totalTextureMemory", Fn<&Texture::get_totalTextureMemory>{})
        .StaticProperty("desiredTextureMemory", Fn<&Texture::get_desiredTextureMemory>{})
        .StaticProperty("targetTextureMemory", Fn<&Texture::get_targetTextureMemory>{})
        .StaticProperty("currentTextureMemory", Fn<&Texture::get_currentTextureMemory>{})
        .StaticProperty("nonStreamingTextureMemory", Fn<&Texture::get_nonStreamingTextureMemory>{})
        .StaticProperty("streamingMipmapUploadCount", Fn<&Texture::get_streamingMipmapUploadCount>{})
        .StaticProperty("streamingRendererCount", Fn<&Texture::get_streamingRendererCount>{})
        .StaticProperty("streamingTextureCount", Fn<&Texture::get_streamingTextureCount>{})
        .StaticProperty("nonStreamingTextureCount", Fn<&Texture::get_nonStreamingTextureCount>{})
        .StaticProperty("streamingTexturePendingLoadCount",
                        Fn<&Texture::get_streamingTexturePendingLoadCount>{})
        .StaticProperty("streamingTextureLoadingCount", Fn<&Texture::get_streamingTextureLoadingCount>{})
        .StaticProperty("streamingTextureForceLoadAll", Fn<&Texture::get_streamingTextureForceLoadAll>{},
                        Fn<&Texture::set_streamingTextureForceLoadAll>{})
        .StaticProperty("streamingTextureDiscardUnusedMips",
                        Fn<&Texture::get_streamingTextureDiscardUnusedMips>{},
                        Fn<&Texture::set_streamingTextureDiscardUnusedMips>{})
        .StaticProperty("allowThreadedTextureCreation", Fn<&Texture::get_allowThreadedTextureCreation>{},
                        Fn<&Texture::set_allowThreadedTextureCreation>{})
        .StaticFunction("SetGlobalAnisotropicFilteringLimits",
                        Fn<&Texture::SetGlobalAnisotropicFilteringLimits>{})
        .StaticFunction("SetStreamingTextureMaterialDebugProperties",
                        Fn<&Texture::SetStreamingTextureMaterialDebugProperties>{})
        .Property("mipmapCount", Fn<&Texture::get_mipmapCount>{})
        .Property("width", Fn<&Texture::get_width>{}, Fn<&Texture::set_width>{})
        .Property("height", Fn<&Texture::get_height>{}, Fn<&Texture::set_height>{})
        .Property("isReadable", Fn<&Texture::get_isReadable>{})
        .Property("anisoLevel", Fn<&Texture::get_anisoLevel>{}, Fn<&Texture::set_anisoLevel>{})
        .Property("mipMapBias", Fn<&Texture::get_mipMapBias>{}, Fn<&Texture::set_mipMapBias>{})
        .Property("texelSize", Fn<&Texture::get_texelSize>{})
        .Property("updateCount", Fn<&Texture::get_updateCount>{})
        .Property("isDataSRGB", Fn<&Texture::get_isDataSRGB>{})
        .Method("IncrementUpdateCount", Fn<&Texture::IncrementUpdateCount>{})
        .End();
}

} // namespace Core
