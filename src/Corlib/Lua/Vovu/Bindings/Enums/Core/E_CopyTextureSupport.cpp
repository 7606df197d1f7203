/*
 * Registers the texture copy abilities with the binder as an enum module.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_CopyTextureSupport.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/SystemInfo.h"

namespace Core {

void E_CopyTextureSupport::Bind() {
    using Engine::CopyTextureSupport;
    // The values are flags, so a device may report several at once. Basic together with Copy3D
    // equals neither entry, and a script must test the bits.
    Binder::EnumModule(NAME)
        .Value("None", CopyTextureSupport::None)
        .Value("Basic", CopyTextureSupport::Basic)
        .Value("Copy3D", CopyTextureSupport::Copy3D)
        .Value("DifferentTypes", CopyTextureSupport::DifferentTypes)
        .Value("TextureToRT", CopyTextureSupport::TextureToRT)
        .Value("RTToTexture", CopyTextureSupport::RTToTexture)
        .End();
}

} // namespace Core
