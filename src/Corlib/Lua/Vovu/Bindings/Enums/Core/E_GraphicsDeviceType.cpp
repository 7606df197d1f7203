/*
 * Registers the graphics interfaces with the binder as an enum module, pairing each script name
 * with its engine value.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_GraphicsDeviceType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Services/SystemInfo.h"

namespace Core {

void E_GraphicsDeviceType::Bind() {
    using Engine::GraphicsDeviceType;
    // Each value is passed explicitly, so the order of the calls does not set the numbers. Some
    // consoles have more than one entry, such as PlayStation5 and PlayStation5NGGC, so a script
    // that tests for the console must compare with each of them.
    Binder::EnumModule(NAME)
        .Value("Direct3D11", GraphicsDeviceType::Direct3D11)
        .Value("Null", GraphicsDeviceType::Null)
        .Value("OpenGLES2", GraphicsDeviceType::OpenGLES2)
        .Value("OpenGLES3", GraphicsDeviceType::OpenGLES3)
        .Value("PlayStation4", GraphicsDeviceType::PlayStation4)
        .Value("XboxOne", GraphicsDeviceType::XboxOne)
        .Value("Metal", GraphicsDeviceType::Metal)
        .Value("OpenGLCore", GraphicsDeviceType::OpenGLCore)
        .Value("Direct3D12", GraphicsDeviceType::Direct3D12)
        .Value("Vulkan", GraphicsDeviceType::Vulkan)
        .Value("Switch", GraphicsDeviceType::Switch)
        .Value("XboxOneD3D12", GraphicsDeviceType::XboxOneD3D12)
        .Value("GameCoreXboxOne", GraphicsDeviceType::GameCoreXboxOne)
        .Value("GameCoreXboxSeries", GraphicsDeviceType::GameCoreXboxSeries)
        .Value("PlayStation5", GraphicsDeviceType::PlayStation5)
        .Value("PlayStation5NGGC", GraphicsDeviceType::PlayStation5NGGC)
        .End();
}

} // namespace Core
