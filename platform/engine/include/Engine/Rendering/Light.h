#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/RenderingEnums.h"
#include "Engine/Scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class Texture;

// A light source on a scene object. The headless engine lights nothing: it keeps the settings as given
// (enumerations too, also values outside them) so that what a script sets it reads back, and Reset
// returns every setting to a new light's.
class Light : public Behaviour {
    ORRIN_OBJECT_TYPE(Light)

public:
    Light() = default;
    Light(const Light&) = default;

    LightType get_type() const { return settings_.type; }
    void set_type(LightType type) { settings_.type = type; }
    // The full cone angle of a spot light, in degrees, and the angle inside which it is at full strength.
    float get_spotAngle() const { return settings_.spotAngle; }
    void set_spotAngle(float angle) { settings_.spotAngle = angle; }
    float get_innerSpotAngle() const { return settings_.innerSpotAngle; }
    void set_innerSpotAngle(float angle) { settings_.innerSpotAngle = angle; }
    const Color& get_color() const { return settings_.color; }
    void set_color(const Color& color) { settings_.color = color; }
    // In kelvin; tints the colour only with useColorTemperature.
    float get_colorTemperature() const { return settings_.colorTemperature; }
    void set_colorTemperature(float kelvin) { settings_.colorTemperature = kelvin; }
    bool get_useColorTemperature() const { return settings_.useColorTemperature; }
    void set_useColorTemperature(bool use) { settings_.useColorTemperature = use; }
    float get_intensity() const { return settings_.intensity; }
    void set_intensity(float intensity) { settings_.intensity = intensity; }
    float get_bounceIntensity() const { return settings_.bounceIntensity; }
    void set_bounceIntensity(float intensity) { settings_.bounceIntensity = intensity; }
    bool get_useBoundingSphereOverride() const { return settings_.useBoundingSphereOverride; }
    void set_useBoundingSphereOverride(bool use) { settings_.useBoundingSphereOverride = use; }
    // Centre in x, y, z and radius in w.
    const Vector4& get_boundingSphereOverride() const { return settings_.boundingSphereOverride; }
    void set_boundingSphereOverride(const Vector4& sphere) { settings_.boundingSphereOverride = sphere; }
    bool get_useViewFrustumForShadowCasterCull() const { return settings_.useViewFrustumForShadowCasterCull; }
    void set_useViewFrustumForShadowCasterCull(bool use) {
        settings_.useViewFrustumForShadowCasterCull = use;
    }
    // The shadow map's size in texels; below 0 the shadow resolution decides.
    int get_shadowCustomResolution() const { return settings_.shadowCustomResolution; }
    void set_shadowCustomResolution(int resolution) { settings_.shadowCustomResolution = resolution; }
    float get_shadowBias() const { return settings_.shadowBias; }
    void set_shadowBias(float bias) { settings_.shadowBias = bias; }
    float get_shadowNormalBias() const { return settings_.shadowNormalBias; }
    void set_shadowNormalBias(float bias) { settings_.shadowNormalBias = bias; }
    float get_shadowNearPlane() const { return settings_.shadowNearPlane; }
    void set_shadowNearPlane(float distance) { settings_.shadowNearPlane = distance; }
    bool get_useShadowMatrixOverride() const { return settings_.useShadowMatrixOverride; }
    void set_useShadowMatrixOverride(bool use) { settings_.useShadowMatrixOverride = use; }
    const Matrix4x4& get_shadowMatrixOverride() const { return settings_.shadowMatrixOverride; }
    void set_shadowMatrixOverride(const Matrix4x4& matrix) { settings_.shadowMatrixOverride = matrix; }
    float get_range() const { return settings_.range; }
    void set_range(float range) { settings_.range = range; }
    int get_cullingMask() const { return settings_.cullingMask; }
    void set_cullingMask(int mask) { settings_.cullingMask = mask; }
    int get_renderingLayerMask() const { return settings_.renderingLayerMask; }
    void set_renderingLayerMask(int mask) { settings_.renderingLayerMask = mask; }
    LightShadows get_shadows() const { return settings_.shadows; }
    void set_shadows(LightShadows shadows) { settings_.shadows = shadows; }
    float get_shadowStrength() const { return settings_.shadowStrength; }
    void set_shadowStrength(float strength) { settings_.shadowStrength = strength; }
    LightShadowResolution get_shadowResolution() const { return settings_.shadowResolution; }
    void set_shadowResolution(LightShadowResolution resolution) { settings_.shadowResolution = resolution; }
    // Per layer, the distance beyond which objects of that layer cast no shadow of this light; 0 leaves it
    // to the camera's far plane. No distances at all (an empty list) is the same as all zeros.
    const std::vector<float>& get_layerShadowCullDistances() const {
        return settings_.layerShadowCullDistances;
    }
    void set_layerShadowCullDistances(std::vector<float> distances) {
        settings_.layerShadowCullDistances = std::move(distances);
    }
    // The size of a directional light's cookie in world units.
    float get_cookieSize() const { return settings_.cookieSize; }
    void set_cookieSize(float size) { settings_.cookieSize = size; }
    const std::shared_ptr<Texture>& get_cookie() const { return settings_.cookie; }
    void set_cookie(std::shared_ptr<Texture> cookie) { settings_.cookie = std::move(cookie); }
    LightRenderMode get_renderMode() const { return settings_.renderMode; }
    void set_renderMode(LightRenderMode mode) { settings_.renderMode = mode; }

    // Command buffers run at points of this light's rendering; the headless engine renders nothing, so
    // none is ever attached, and removing them all leaves none.
    int get_commandBufferCount() const { return commandBufferCount_; }
    void RemoveAllCommandBuffers() { commandBufferCount_ = 0; }

    // Every setting back to a new light's; the enabled flag and the scene object stay.
    void Reset() { settings_ = Settings(); }

private:
    struct Settings {
        LightType type = LightType::Point;
        float spotAngle = 30.0f;
        float innerSpotAngle = 21.80208f;
        Color color = Color::get_white();
        float colorTemperature = 6570.0f;
        bool useColorTemperature = false;
        float intensity = 1.0f;
        float bounceIntensity = 1.0f;
        bool useBoundingSphereOverride = false;
        Vector4 boundingSphereOverride;
        bool useViewFrustumForShadowCasterCull = true;
        int shadowCustomResolution = -1;
        float shadowBias = 0.05f;
        float shadowNormalBias = 0.4f;
        float shadowNearPlane = 0.2f;
        bool useShadowMatrixOverride = false;
        Matrix4x4 shadowMatrixOverride = Matrix4x4::get_identity();
        float range = 10.0f;
        int cullingMask = -1;
        int renderingLayerMask = 1;
        LightShadows shadows = LightShadows::None;
        float shadowStrength = 1.0f;
        LightShadowResolution shadowResolution = LightShadowResolution::FromQualitySettings;
        std::vector<float> layerShadowCullDistances = std::vector<float>(32, 0.0f);
        float cookieSize = 10.0f;
        std::shared_ptr<Texture> cookie;
        LightRenderMode renderMode = LightRenderMode::Auto;
    };

    Settings settings_;
    int commandBufferCount_ = 0;
};

} // namespace Engine
