/*
 * Registers the raw image for scripts under "MaskableGraphic", with a writable texture and UV
 * rectangle, a read-only "mainTexture" and the native-size call.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_RawImage.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_MaskableGraphic.h"

#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/RawImage.h"

#include <cstdint>
#include <memory>

namespace Core {

int32_t O_RawImage::ID = -1;

void O_RawImage::Bind() {
    using namespace Binder;
    using Engine::RawImage;
    using TexturePtr = std::shared_ptr<Engine::Texture>;

    // "texture" and "mainTexture" are separate entries: the first reads and sets through the
    // texture accessors, while the second calls get_mainTexture and registers no setter.
    ObjectClass<RawImage>(NAME, O_MaskableGraphic::NAME, ID)
        .Property("texture", Fn<&RawImage::get_texture>{},
                  [](RawImage& self, TexturePtr texture) { self.set_texture(std::move(texture)); })
        .Property("uvRect", Fn<&RawImage::get_uvRect>{}, Fn<&RawImage::set_uvRect>{})
        .Property("mainTexture", [](const RawImage& self) { return self.get_mainTexture(); })
        .Method("SetNativeSize", [](RawImage& self) { self.SetNativeSize(); })
        .End();
}

} // namespace Core
