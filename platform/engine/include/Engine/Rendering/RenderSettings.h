#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Object.h"

#include <memory>

namespace Engine {

class Light;
class Material;
class Texture;

// The scene-wide render settings: fog, ambient lighting, the skybox, the sun, reflections, halos and lens
// flares. Static state, as the scene has one set; the headless engine keeps what it is given (values
// outside their usual ranges too) and ResetEngine returns every setting to a new scene's.
class RenderSettings : public Object {
    ORRIN_OBJECT_TYPE(RenderSettings)

public:
    RenderSettings() = delete;

    static bool get_fog();
    static void set_fog(bool value);
    // Linear fog runs from the start to the end distance; the exponential kinds use the density.
    static float get_fogStartDistance();
    static void set_fogStartDistance(float value);
    static float get_fogEndDistance();
    static void set_fogEndDistance(float value);
    static Color get_fogColor();
    static void set_fogColor(const Color& value);
    static float get_fogDensity();
    static void set_fogDensity(float value);

    // The ambient light from the sky, the horizon and the ground, its intensity and its flat colour.
    static Color get_ambientSkyColor();
    static void set_ambientSkyColor(const Color& value);
    static Color get_ambientEquatorColor();
    static void set_ambientEquatorColor(const Color& value);
    static Color get_ambientGroundColor();
    static void set_ambientGroundColor(const Color& value);
    static float get_ambientIntensity();
    static void set_ambientIntensity(float value);
    static Color get_ambientLight();
    static void set_ambientLight(const Color& value);
    // The colour real-time shadows take on baked lighting in subtractive mode.
    static Color get_subtractiveShadowColor();
    static void set_subtractiveShadowColor(const Color& value);

    // Null for none.
    static std::shared_ptr<Material> get_skybox();
    static void set_skybox(std::shared_ptr<Material> material);
    static std::shared_ptr<Light> get_sun();
    static void set_sun(std::shared_ptr<Light> light);
    static std::shared_ptr<Texture> get_customReflection();
    static void set_customReflection(std::shared_ptr<Texture> texture);

    static float get_reflectionIntensity();
    static void set_reflectionIntensity(float value);
    static int get_reflectionBounces();
    static void set_reflectionBounces(int value);
    static int get_defaultReflectionResolution();
    static void set_defaultReflectionResolution(int value);
    static float get_haloStrength();
    static void set_haloStrength(float value);
    static float get_flareStrength();
    static void set_flareStrength(float value);
    static float get_flareFadeSpeed();
    static void set_flareFadeSpeed(float value);

    static void Reset();
};

} // namespace Engine
