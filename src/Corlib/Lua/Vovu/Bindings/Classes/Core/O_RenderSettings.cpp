/*
 * Opens the engine's scene-wide rendering settings to scripts as properties of the class itself,
 * so no object is needed to read or change them. Each registration pairs a script name with an
 * engine getter and setter, and all of them can be written. The values stay in the engine: a
 * script reads and writes through these functions, and nothing is cached here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RenderSettings.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Texture.h"

namespace Core {

// The header only declares this static member, and it is not inline, so one source file has to
// define it. It starts at -1, and Bind passes it to ObjectClass together with the class and base
// names.
int32_t O_RenderSettings::ID = -1;

void O_RenderSettings::Bind() {
    using namespace Binder;
    using Engine::RenderSettings;
    using RS = RenderSettings;

    // To add a setting, keep the string, the getter and the setter in step, and put the entry
    // before End, which closes the chain. The string is not checked against the functions:
    // fogStartDistance given the fogEndDistance pair could compile and would silently work on the
    // other distance.
    ObjectClass<RenderSettings>(NAME, O_UObject::NAME, ID)
        .StaticProperty("fog", Fn<&RS::get_fog>{}, Fn<&RS::set_fog>{})
        .StaticProperty("fogStartDistance", Fn<&RS::get_fogStartDistance>{}, Fn<&RS::set_fogStartDistance>{})
        .StaticProperty("fogEndDistance", Fn<&RS::get_fogEndDistance>{}, Fn<&RS::set_fogEndDistance>{})
        .StaticProperty("fogColor", Fn<&RS::get_fogColor>{}, Fn<&RS::set_fogColor>{})
        .StaticProperty("fogDensity", Fn<&RS::get_fogDensity>{}, Fn<&RS::set_fogDensity>{})
        .StaticProperty("ambientSkyColor", Fn<&RS::get_ambientSkyColor>{}, Fn<&RS::set_ambientSkyColor>{})
        .StaticProperty("ambientEquatorColor", Fn<&RS::get_ambientEquatorColor>{},
                        Fn<&RS::set_ambientEquatorColor>{})
        .StaticProperty("ambientGroundColor", Fn<&RS::get_ambientGroundColor>{},
                        Fn<&RS::set_ambientGroundColor>{})
        .StaticProperty("ambientIntensity", Fn<&RS::get_ambientIntensity>{}, Fn<&RS::set_ambientIntensity>{})
        .StaticProperty("ambientLight", Fn<&RS::get_ambientLight>{}, Fn<&RS::set_ambientLight>{})
        .StaticProperty("subtractiveShadowColor", Fn<&RS::get_subtractiveShadowColor>{},
                        Fn<&RS::set_subtractiveShadowColor>{})
        .StaticProperty("skybox", Fn<&RS::get_skybox>{}, Fn<&RS::set_skybox>{})
        .StaticProperty("sun", Fn<&RS::get_sun>{}, Fn<&RS::set_sun>{})
        .StaticProperty("customReflection", Fn<&RS::get_customReflection>{}, Fn<&RS::set_customReflection>{})
        .StaticProperty("reflectionIntensity", Fn<&RS::get_reflectionIntensity>{},
                        Fn<&RS::set_reflectionIntensity>{})
        .StaticProperty("reflectionBounces", Fn<&RS::get_reflectionBounces>{},
                        Fn<&RS::set_reflectionBounces>{})
        .StaticProperty("defaultReflectionResolution", Fn<&RS::get_defaultReflectionResolution>{},
                        Fn<&RS::set_defaultReflectionResolution>{})
        .StaticProperty("haloStrength", Fn<&RS::get_haloStrength>{}, Fn<&RS::set_haloStrength>{})
        .StaticProperty("flareStrength", Fn<&RS::get_flareStrength>{}, Fn<&RS::set_flareStrength>{})
        .StaticProperty("flareFadeSpeed", Fn<&RS::get_flareFadeSpeed>{}, Fn<&RS::set_flareFadeSpeed>{})
        .End();
}

} // namespace Core
