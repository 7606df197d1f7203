/*
 * Holds the fog, ambient light, skybox, reflection and flare settings as one record for the whole
 * process. The static getters and setters all reach it through State(), so a change made anywhere
 * is what the next read returns. Setters store what they are given, with no clamping or checks,
 * and Reset puts the defaults back.
 */
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::RenderSettings, "RenderSettings", Engine::Object)

namespace Engine {

namespace {

// A new scene's settings.
struct RenderState {
    // Switching fog touches no other field, so its distances, density and colour survive being
    // turned off and on again.
    bool fog = false;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    // Starts equal to ambientSkyColor but is stored apart: setting one leaves the other as it was.
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    // The skybox, sun and custom reflection start null. These pointers own what they hold, so an
    // object set here stays in memory until it is replaced or Reset runs.
    std::shared_ptr<Material> skybox;
    std::shared_ptr<Light> sun;
    std::shared_ptr<Texture> customReflection;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    int defaultReflectionResolution = 128;
    float haloStrength = 0.5f;
    float flareStrength = 1.0f;
    float flareFadeSpeed = 3.0f;
};

// The record is built on the first call, so code running during static initialisation can use it
// too. It is returned by reference because the setters write through it.
RenderState& State() {
    static RenderState state;
    return state;
}

} // namespace

bool RenderSettings::get_fog() {
    return State().fog;
}
void RenderSettings::set_fog(bool value) {
    State().fog = value;
}
float RenderSettings::get_fogStartDistance() {
    return State().fogStartDistance;
}
void RenderSettings::set_fogStartDistance(float value) {
    State().fogStartDistance = value;
}
float RenderSettings::get_fogEndDistance() {
    return State().fogEndDistance;
}
void RenderSettings::set_fogEndDistance(float value) {
    State().fogEndDistance = value;
}
// Colours are returned by value: changing the result alters nothing until it is passed to the
// setter.
Color RenderSettings::get_fogColor() {
    return State().fogColor;
}
void RenderSettings::set_fogColor(const Color& value) {
    State().fogColor = value;
}
float RenderSettings::get_fogDensity() {
    return State().fogDensity;
}
void RenderSettings::set_fogDensity(float value) {
    State().fogDensity = value;
}

Color RenderSettings::get_ambientSkyColor() {
    return State().ambientSkyColor;
}
void RenderSettings::set_ambientSkyColor(const Color& value) {
    State().ambientSkyColor = value;
}
Color RenderSettings::get_ambientEquatorColor() {
    return State().ambientEquatorColor;
}
void RenderSettings::set_ambientEquatorColor(const Color& value) {
    State().ambientEquatorColor = value;
}
Color RenderSettings::get_ambientGroundColor() {
    return State().ambientGroundColor;
}
void RenderSettings::set_ambientGroundColor(const Color& value) {
    State().ambientGroundColor = value;
}
float RenderSettings::get_ambientIntensity() {
    return State().ambientIntensity;
}
void RenderSettings::set_ambientIntensity(float value) {
    State().ambientIntensity = value;
}
Color RenderSettings::get_ambientLight() {
    return State().ambientLight;
}
void RenderSettings::set_ambientLight(const Color& value) {
    State().ambientLight = value;
}
Color RenderSettings::get_subtractiveShadowColor() {
    return State().subtractiveShadowColor;
}
void RenderSettings::set_subtractiveShadowColor(const Color& value) {
    State().subtractiveShadowColor = value;
}

// The caller gets a share of its own, which stays valid if the skybox is replaced later; null
// means none is set.
std::shared_ptr<Material> RenderSettings::get_skybox() {
    return State().skybox;
}
void RenderSettings::set_skybox(std::shared_ptr<Material> material) {
    // The parameter is already the setter's own copy, so moving it saves a reference count;
    // passing null clears the skybox.
    State().skybox = std::move(material);
}
std::shared_ptr<Light> RenderSettings::get_sun() {
    return State().sun;
}
void RenderSettings::set_sun(std::shared_ptr<Light> light) {
    State().sun = std::move(light);
}
std::shared_ptr<Texture> RenderSettings::get_customReflection() {
    return State().customReflection;
}
void RenderSettings::set_customReflection(std::shared_ptr<Texture> texture) {
    State().customReflection = std::move(texture);
}

float RenderSettings::get_reflectionIntensity() {
    return State().reflectionIntensity;
}
void RenderSettings::set_reflectionIntensity(float value) {
    State().reflectionIntensity = value;
}
int RenderSettings::get_reflectionBounces() {
    return State().reflectionBounces;
}
// Zero and negative counts are kept as they are, so code that reads the value has to allow for
// them.
void RenderSettings::set_reflectionBounces(int value) {
    State().reflectionBounces = value;
}
int RenderSettings::get_defaultReflectionResolution() {
    return State().defaultReflectionResolution;
}
void RenderSettings::set_defaultReflectionResolution(int value) {
    State().defaultReflectionResolution = value;
}
float RenderSettings::get_haloStrength() {
    return State().haloStrength;
}
void RenderSettings::set_haloStrength(float value) {
    State().haloStrength = value;
}
float RenderSettings::get_flareStrength() {
    return State().flareStrength;
}
void RenderSettings::set_flareStrength(float value) {
    State().flareStrength = value;
}
float RenderSettings::get_flareFadeSpeed() {
    return State().flareFadeSpeed;
}
void RenderSettings::set_flareFadeSpeed(float value) {
    State().flareFadeSpeed = value;
}

void RenderSettings::Reset() {
    // Assigning a fresh record restores each default and drops the references to the skybox, sun
    // and reflection texture. A field added to RenderState is reset with no change here.
    State() = RenderState();
}

} // namespace Engine
