/*
 * Registers the engine's light as a Lua class derived from O_Behaviour, so scripts can create a
 * light and read or change its settings. Nearly every property is a getter and setter pair bound
 * through Fn, and no range check or correction is made here on the values a script assigns. The
 * layerShadowCullDistances property uses lambdas instead, because a script array has to become a
 * vector of floats and a vector has to become a script container again.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Light.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Texture.h"
#include "Runtime/Array.h"

#include <memory>
#include <vector>

namespace Core {

int32_t O_Light::ID = -1;

// Bind only describes the members. The factory and the accessors run later, when a script uses
// them, so registration itself creates no light.
void O_Light::Bind() {
    using namespace Binder;
    using Engine::Light;
    using CC = CoreContainers;

    // The override values and their switches are separate properties: assigning
    // shadowMatrixOverride calls just its own setter, and nothing here turns on
    // useShadowMatrixOverride with it. The same holds for boundingSphereOverride and
    // colorTemperature. A script sets both members of such a pair. The commandBufferCount property
    // has no setter, so scripts can read the count but not assign it.
    ObjectClass<Light>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<Light>(); })
        .Property("type", Fn<&Light::get_type>{}, Fn<&Light::set_type>{})
        .Property("spotAngle", Fn<&Light::get_spotAngle>{}, Fn<&Light::set_spotAngle>{})
        .Property("innerSpotAngle", Fn<&Light::get_innerSpotAngle>{}, Fn<&Light::set_innerSpotAngle>{})
        .Property("color", Fn<&Light::get_color>{}, Fn<&Light::set_color>{})
        .Property("colorTemperature", Fn<&Light::get_colorTemperature>{}, Fn<&Light::set_colorTemperature>{})
        .Property("useColorTemperature", Fn<&Light::get_useColorTemperature>{},
                  Fn<&Light::set_useColorTemperature>{})
        .Property("intensity", Fn<&Light::get_intensity>{}, Fn<&Light::set_intensity>{})
        .Property("bounceIntensity", Fn<&Light::get_bounceIntensity>{}, Fn<&Light::set_bounceIntensity>{})
        .Property("useBoundingSphereOverride", Fn<&Light::get_useBoundingSphereOverride>{},
                  Fn<&Light::set_useBoundingSphereOverride>{})
        .Property("boundingSphereOverride", Fn<&Light::get_boundingSphereOverride>{},
                  Fn<&Light::set_boundingSphereOverride>{})
        .Property("useViewFrustumForShadowCasterCull", Fn<&Light::get_useViewFrustumForShadowCasterCull>{},
                  Fn<&Light::set_useViewFrustumForShadowCasterCull>{})
        .Property("shadowCustomResolution", Fn<&Light::get_shadowCustomResolution>{},
                  Fn<&Light::set_shadowCustomResolution>{})
        .Property("shadowBias", Fn<&Light::get_shadowBias>{}, Fn<&Light::set_shadowBias>{})
        .Property("shadowNormalBias", Fn<&Light::get_shadowNormalBias>{}, Fn<&Light::set_shadowNormalBias>{})
        .Property("shadowNearPlane", Fn<&Light::get_shadowNearPlane>{}, Fn<&Light::set_shadowNearPlane>{})
        .Property("useShadowMatrixOverride", Fn<&Light::get_useShadowMatrixOverride>{},
                  Fn<&Light::set_useShadowMatrixOverride>{})
        .Property("shadowMatrixOverride", Fn<&Light::get_shadowMatrixOverride>{},
                  Fn<&Light::set_shadowMatrixOverride>{})
        .Property("range", Fn<&Light::get_range>{}, Fn<&Light::set_range>{})
        .Property("cullingMask", Fn<&Light::get_cullingMask>{}, Fn<&Light::set_cullingMask>{})
        .Property("renderingLayerMask", Fn<&Light::get_renderingLayerMask>{},
                  Fn<&Light::set_renderingLayerMask>{})
        .Property("shadows", Fn<&Light::get_shadows>{}, Fn<&Light::set_shadows>{})
        .Property("shadowStrength", Fn<&Light::get_shadowStrength>{}, Fn<&Light::set_shadowStrength>{})
        .Property("shadowResolution", Fn<&Light::get_shadowResolution>{}, Fn<&Light::set_shadowResolution>{})
        .Property(
            "layerShadowCullDistances",
            [](const Light& self) { return CC::Values(self.get_layerShadowCullDistances()); },
            // No array is no distances; an array of anything but floats fails before the light changes.
            [](Light& self, Runtime::ArrayPtr distances) {
                // The test keeps a null array away from Items. An array of 10 and 25 reaches the
                // light as a vector of those two floats, while nil reaches it as a vector of size
                // 0. The number of entries is not checked here.
                self.set_layerShadowCullDistances(distances ? CC::Items<float>(distances)
                                                            : std::vector<float>());
            })
        .Property("cookieSize", Fn<&Light::get_cookieSize>{}, Fn<&Light::set_cookieSize>{})
        .Property("cookie", Fn<&Light::get_cookie>{}, Fn<&Light::set_cookie>{})
        .Property("renderMode", Fn<&Light::get_renderMode>{}, Fn<&Light::set_renderMode>{})
        .Property("commandBufferCount", Fn<&Light::get_commandBufferCount>{})
        .Method("Reset", Fn<&Light::Reset>{})
        .Method("RemoveAllCommandBuffers", Fn<&Light::RemoveAllCommandBuffers>{})
        .End();
}

} // namespace Core
