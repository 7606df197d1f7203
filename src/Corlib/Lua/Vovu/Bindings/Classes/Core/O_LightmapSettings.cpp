/*
 * Gives Lua the scene's lightmaps and light probes as two static properties. The probes pass
 * straight through, while the lightmaps are converted between a script array and a vector of
 * shared records.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LightmapSettings.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/LightmapData.h"
#include "Engine/Rendering/LightmapSettings.h"
#include "Runtime/Array.h"

#include <memory>
#include <vector>

namespace Core {

int32_t O_LightmapSettings::ID = -1;

void O_LightmapSettings::Bind() {
    using namespace Binder;
    using Engine::LightmapData;
    using Engine::LightmapSettings;
    using CC = CoreContainers;

    ObjectClass<LightmapSettings>(NAME, O_UObject::NAME, ID)
        .StaticProperty(
            "lightmaps", [] { return CC::Objects(LightmapSettings::get_lightmaps()); },
            // No array clears the lightmaps; an array of anything but lightmap records fails and keeps them.
            [](Runtime::ArrayPtr lightmaps) {
                std::vector<std::shared_ptr<LightmapData>> records;
                if (lightmaps) {
                    const Runtime::Array& array = CC::ArrayOf(lightmaps, Runtime::TypeOf<LightmapData>());
                    records.reserve(static_cast<size_t>(array.Length()));
                    // Each element is taken as a shared pointer, so the engine receives the
                    // script's own records and not copies of their textures.
                    for (const Runtime::Value& item : array.Items())
                        records.push_back(item.As<std::shared_ptr<LightmapData>>());
                }
                // The engine is called once, after the whole array has been converted, so it is
                // never handed half a list. The local vector is not used again and can be moved.
                LightmapSettings::set_lightmaps(std::move(records));
            })
        .StaticProperty("lightProbes", Fn<&LightmapSettings::get_lightProbes>{},
                        Fn<&LightmapSettings::set_lightProbes>{})
        .End();
}

} // namespace Core
