/*
 * Binds the engine's render texture under the texture class. The chain has two parts: entries on
 * the class, which cover the active texture, the stencil query and the borrowing and returning of
 * temporary textures, and entries on an object, which cover its settings and its creation, release
 * and mip generation. Simple members point straight at engine functions, while lambdas serve those
 * that come with several argument lists.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RenderTexture.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Texture.h"

#include "Engine/Rendering/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Core {

int32_t O_RenderTexture::ID = -1;

// ReleaseTemporary takes a shared pointer where SupportsStencil makes do with a raw one, so its
// lambda holds a share in the texture until the engine call has returned.
void O_RenderTexture::Bind() {
    using namespace Binder;
    using Engine::RenderTexture;
    using RenderTexturePtr = std::shared_ptr<RenderTexture>;

    // The static entries that take a render texture hand nil on to the engine; the instance entries refuse
    // a nil object before the engine is called.
    ObjectClass<RenderTexture>(NAME, O_Texture::NAME, ID)
        .Factory([](RenderTexture* textureToCopy) { return std::make_shared<RenderTexture>(textureToCopy); },
                 [](int32_t width, int32_t height, int32_t depth) {
                     // The second way to create one. There is no factory without arguments: a
                     // script gives either a texture to copy or these three integers, in the order
                     // width, height, depth, so 256, 128, 24 means 256 wide and 128 high.
                     return std::make_shared<RenderTexture>(width, height, depth);
                 })
        .StaticProperty("active", Fn<&RenderTexture::get_active>{}, Fn<&RenderTexture::set_active>{})
        .StaticFunction("SupportsStencil",
                        [](RenderTexture* rt) { return RenderTexture::SupportsStencil(rt); })
        .StaticFunction("ReleaseTemporary",
                        [](RenderTexturePtr temp) { RenderTexture::ReleaseTemporary(temp); })
        .StaticFunction(
            "GetTemporary",
            [](int32_t width, int32_t height) { return RenderTexture::GetTemporary(width, height); },
            [](int32_t width, int32_t height, int32_t depthBuffer) {
                // The two-argument form leaves the depth buffer to the engine; this one states it.
                // GetTemporary(256, 256, 24) passes 24 as depthBuffer.
                return RenderTexture::GetTemporary(width, height, depthBuffer);
            })
        .Property("width", Fn<&RenderTexture::get_width>{}, Fn<&RenderTexture::set_width>{})
        .Property("height", Fn<&RenderTexture::get_height>{}, Fn<&RenderTexture::set_height>{})
        .Property("useMipMap", Fn<&RenderTexture::get_useMipMap>{}, Fn<&RenderTexture::set_useMipMap>{})
        .Property("sRGB", Fn<&RenderTexture::get_sRGB>{})
        .Property("autoGenerateMips", Fn<&RenderTexture::get_autoGenerateMips>{},
                  Fn<&RenderTexture::set_autoGenerateMips>{})
        .Property("volumeDepth", Fn<&RenderTexture::get_volumeDepth>{}, Fn<&RenderTexture::set_volumeDepth>{})
        .Property("antiAliasing", Fn<&RenderTexture::get_antiAliasing>{},
                  Fn<&RenderTexture::set_antiAliasing>{})
        .Property("bindTextureMS", Fn<&RenderTexture::get_bindTextureMS>{},
                  Fn<&RenderTexture::set_bindTextureMS>{})
        .Property("enableRandomWrite", Fn<&RenderTexture::get_enableRandomWrite>{},
                  Fn<&RenderTexture::set_enableRandomWrite>{})
        .Property("useDynamicScale", Fn<&RenderTexture::get_useDynamicScale>{},
                  Fn<&RenderTexture::set_useDynamicScale>{})
        .Property("isPowerOfTwo", Fn<&RenderTexture::get_isPowerOfTwo>{},
                  Fn<&RenderTexture::set_isPowerOfTwo>{})
        .Property("depth", Fn<&RenderTexture::get_depth>{}, Fn<&RenderTexture::set_depth>{})
        .Method(
            "DiscardContents", [](RenderTexture& self) { self.DiscardContents(); },
            [](RenderTexture& self, bool discardColor, bool discardDepth) {
                // Color comes first, then depth: true, false asks the engine to discard color and
                // not depth. The form without arguments leaves both choices to the engine.
                self.DiscardContents(discardColor, discardDepth);
            })
        .Method(
            "ResolveAntiAliasedSurface", [](RenderTexture& self) { self.ResolveAntiAliasedSurface(); },
            [](RenderTexture& self, RenderTexture* target) { self.ResolveAntiAliasedSurface(target); })
        .Method(
            "SetGlobalShaderProperty",
            [](RenderTexture& self, std::string propertyName) { self.SetGlobalShaderProperty(propertyName); })
        .Method("Create", Fn<&RenderTexture::Create>{})
        .Method("Release", Fn<&RenderTexture::Release>{})
        .Method("IsCreated", Fn<&RenderTexture::IsCreated>{})
        .Method("GenerateMips", Fn<&RenderTexture::GenerateMips>{})
        .End();
}

} // namespace Core
