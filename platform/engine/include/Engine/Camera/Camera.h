#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/RenderingEnums.h"
#include "Engine/Scene/Behaviour.h"
#include "Runtime/Callback.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class RenderTexture;
class Shader;

// Called for each camera at a stage of its rendering, with the camera.
using CameraCallback = Runtime::Callback<"Camera_CameraCallback", void(std::shared_ptr<Camera>)>;

// A view of the world: where it looks from (its transform), how it projects (perspective or orthographic)
// and where on the screen it lands (its viewport rect, a fraction of the screen). View space looks down
// -z, as the engine's; a point's depth (the z of screen and viewport points) is its distance along the
// camera's forward axis.
class Camera : public Behaviour {
    ORRIN_OBJECT_TYPE(Camera)

public:
    Camera() = default;
    Camera(const Camera& other) = default;

    static constexpr float kMinAperture = 0.7f;
    static constexpr float kMaxAperture = 32.0f;
    static constexpr int kMinBladeCount = 3;
    static constexpr int kMaxBladeCount = 11;
    // The layers of the culling mask, each with its own culling distance.
    static constexpr int kLayerCount = 32;

    // The first enabled camera tagged "MainCamera", or null.
    static std::shared_ptr<Camera> get_main();
    // The camera rendering now (inside Render), or null.
    static std::shared_ptr<Camera> get_current();
    // Enabled cameras on active objects, in the order they were enabled.
    static int get_allCamerasCount();
    static std::vector<std::shared_ptr<Camera>> get_allCameras();
    // Writes as many cameras as fit and returns that number.
    static int GetAllCameras(std::span<std::shared_ptr<Camera>> cameras);
    static void SetupCurrent(const std::shared_ptr<Camera>& camera);
    // The frame's camera pass: every enabled camera renders, in depth order.
    static void RenderAll();
    // Whether a camera that rendered in this frame (by Render or the camera pass) had a box of something
    // on `layer` inside its culling frustum and culling mask.
    static bool SeenThisFrame(const Bounds& bounds, int layer);
    // Forgets what the cameras saw.
    static void ResetViews();

    static CameraCallback::Ptr onPreCull;
    static CameraCallback::Ptr onPreRender;
    static CameraCallback::Ptr onPostRender;

    static float FocalLengthToFieldOfView(float focalLength, float sensorSize);
    static float FieldOfViewToFocalLength(float fieldOfView, float sensorSize);
    static float HorizontalToVerticalFieldOfView(float horizontalFieldOfView, float aspectRatio);
    static float VerticalToHorizontalFieldOfView(float verticalFieldOfView, float aspectRatio);

    float get_nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float value) { nearClipPlane_ = value; }
    float get_farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float value) { farClipPlane_ = value; }
    float get_fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float value) { fieldOfView_ = value; }
    bool get_orthographic() const { return orthographic_; }
    void set_orthographic(bool value) { orthographic_ = value; }
    float get_orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float value) { orthographicSize_ = value; }
    // Width over height of the pixel rect unless set; ResetAspect goes back to that.
    float get_aspect() const;
    void set_aspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_.reset(); }
    float get_depth() const { return depth_; }
    void set_depth(float value) { depth_ = value; }
    int get_cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }
    int get_eventMask() const { return eventMask_; }
    void set_eventMask(int mask) { eventMask_ = mask; }
    const Color& get_backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(const Color& color) { backgroundColor_ = color; }
    bool get_allowHDR() const { return allowHDR_; }
    void set_allowHDR(bool value) { allowHDR_ = value; }
    bool get_allowMSAA() const { return allowMSAA_; }
    void set_allowMSAA(bool value) { allowMSAA_ = value; }
    bool get_allowDynamicResolution() const { return allowDynamicResolution_; }
    void set_allowDynamicResolution(bool value) { allowDynamicResolution_ = value; }
    bool get_forceIntoRenderTexture() const { return forceIntoRenderTexture_; }
    void set_forceIntoRenderTexture(bool value) { forceIntoRenderTexture_ = value; }
    // The axis transparent objects are sorted along; ResetTransparencySortSettings goes back to +z.
    const Vector3& get_transparencySortAxis() const { return transparencySortAxis_; }
    void set_transparencySortAxis(const Vector3& axis) { transparencySortAxis_ = axis; }
    void ResetTransparencySortSettings() { transparencySortAxis_ = {0, 0, 1}; }
    bool get_layerCullSpherical() const { return layerCullSpherical_; }
    void set_layerCullSpherical(bool value) { layerCullSpherical_ = value; }
    uint64_t get_overrideSceneCullingMask() const { return overrideSceneCullingMask_; }
    void set_overrideSceneCullingMask(uint64_t mask) { overrideSceneCullingMask_ = mask; }
    // One distance per layer (0: the far plane); anything but kLayerCount of them raises an argument failure.
    std::vector<float> get_layerCullDistances() const;
    void set_layerCullDistances(std::span<const float> distances);
    bool get_useOcclusionCulling() const { return useOcclusionCulling_; }
    void set_useOcclusionCulling(bool value) { useOcclusionCulling_ = value; }
    // The projection times the world-to-camera matrix unless set; ResetCullingMatrix goes back to that.
    Matrix4x4 get_cullingMatrix() const;
    void set_cullingMatrix(const Matrix4x4& matrix) { cullingMatrix_ = matrix; }
    void ResetCullingMatrix() { cullingMatrix_.reset(); }
    DepthTextureMode get_depthTextureMode() const { return depthTextureMode_; }
    void set_depthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }
    bool get_clearStencilAfterLightingPass() const { return clearStencilAfterLightingPass_; }
    void set_clearStencilAfterLightingPass(bool value) { clearStencilAfterLightingPass_ = value; }

    // The physical lens. The focal length is another view of the field of view over the sensor height.
    bool get_usePhysicalProperties() const { return usePhysicalProperties_; }
    void set_usePhysicalProperties(bool value) { usePhysicalProperties_ = value; }
    int get_iso() const { return iso_; }
    void set_iso(int value) { iso_ = value; }
    float get_shutterSpeed() const { return shutterSpeed_; }
    void set_shutterSpeed(float value) { shutterSpeed_ = value; }
    // Kept within kMinAperture..kMaxAperture.
    float get_aperture() const { return aperture_; }
    void set_aperture(float value);
    float get_focusDistance() const { return focusDistance_; }
    void set_focusDistance(float value) { focusDistance_ = value; }
    float get_focalLength() const { return FieldOfViewToFocalLength(fieldOfView_, sensorSize_.y); }
    void set_focalLength(float value) { fieldOfView_ = FocalLengthToFieldOfView(value, sensorSize_.y); }
    // Kept within kMinBladeCount..kMaxBladeCount.
    int get_bladeCount() const { return bladeCount_; }
    void set_bladeCount(int value);
    const Vector2& get_curvature() const { return curvature_; }
    void set_curvature(const Vector2& value) { curvature_ = value; }
    float get_barrelClipping() const { return barrelClipping_; }
    void set_barrelClipping(float value) { barrelClipping_ = value; }
    float get_anamorphism() const { return anamorphism_; }
    void set_anamorphism(float value) { anamorphism_ = value; }
    const Vector2& get_sensorSize() const { return sensorSize_; }
    void set_sensorSize(const Vector2& value) { sensorSize_ = value; }
    const Vector2& get_lensShift() const { return lensShift_; }
    void set_lensShift(const Vector2& value) { lensShift_ = value; }
    // With the physical lens, the sensor's width is fitted to the viewport: the vertical field of view
    // (and the lens shift, in fractions of the fitted gate) that keep it. Without, the settings themselves.
    float GetGateFittedFieldOfView() const;
    Vector2 GetGateFittedLensShift() const;

    int get_targetDisplay() const { return targetDisplay_; }
    void set_targetDisplay(int value) { targetDisplay_ = value; }
    const std::shared_ptr<RenderTexture>& get_targetTexture() const { return targetTexture_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // The target texture while this camera renders; null when it renders to the screen or not at all.
    std::shared_ptr<RenderTexture> get_activeTexture() const;
    Vector3 get_velocity() const { return {}; }

    // The viewport in fractions of the screen (or target texture), clamped to 0..1 when used.
    const Rect& get_rect() const { return rect_; }
    void set_rect(const Rect& rect) { rect_ = rect; }
    Rect get_pixelRect() const;
    void set_pixelRect(const Rect& rect);
    int get_pixelWidth() const;
    int get_pixelHeight() const;
    int get_scaledPixelWidth() const { return get_pixelWidth(); }
    int get_scaledPixelHeight() const { return get_pixelHeight(); }

    // From the transform's position and rotation (scale plays no part) unless set.
    Matrix4x4 get_worldToCameraMatrix() const;
    void set_worldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    Matrix4x4 get_cameraToWorldMatrix() const { return get_worldToCameraMatrix().get_inverse(); }
    // From the projection settings unless set.
    Matrix4x4 get_projectionMatrix() const;
    void set_projectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() {
        projection_.reset();
        nonJitteredProjection_.reset();
    }
    // The projection unless set on its own.
    Matrix4x4 get_nonJitteredProjectionMatrix() const {
        return nonJitteredProjection_ ? *nonJitteredProjection_ : get_projectionMatrix();
    }
    void set_nonJitteredProjectionMatrix(const Matrix4x4& matrix) { nonJitteredProjection_ = matrix; }
    bool get_useJitteredProjectionMatrixForTransparentRendering() const { return jitteredForTransparent_; }
    void set_useJitteredProjectionMatrixForTransparentRendering(bool value) {
        jitteredForTransparent_ = value;
    }
    Matrix4x4 get_previousViewProjectionMatrix() const {
        return get_projectionMatrix() * get_worldToCameraMatrix();
    }
    // The projection with its near plane replaced by a clip plane given in camera space.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    // A headless camera renders one view: stereo is never enabled, so there are no per-eye matrices to
    // reset and the single-cull test does not hold; the separation and convergence are kept.
    bool get_stereoEnabled() const { return false; }
    float get_stereoSeparation() const { return stereoSeparation_; }
    void set_stereoSeparation(float value) { stereoSeparation_ = value; }
    float get_stereoConvergence() const { return stereoConvergence_; }
    void set_stereoConvergence(float value) { stereoConvergence_ = value; }
    bool get_areVRStereoViewMatricesWithinSingleCullTolerance() const { return false; }
    void ResetStereoProjectionMatrices() {}
    void ResetStereoViewMatrices() {}

    // Nothing records draw commands headless, so no command buffer is ever attached.
    int get_commandBufferCount() const { return 0; }
    void RemoveAllCommandBuffers() {}

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane, through the point: away from the camera for perspective, along forward for
    // orthographic.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    // Runs the render callbacks for this camera (before culling, before rendering, after rendering) with
    // this camera as the current one. A headless engine draws nothing.
    void Render();
    void RenderWithShader(const std::shared_ptr<Shader>& shader, const std::string& replacementTag);
    // As Render, but this camera stays the current one afterwards.
    void RenderDontRestore();
    // Renders the faces of a cubemap render texture that the mask selects (bit i: face i, 63 all six),
    // each as one Render into the texture, which is created first. False, rendering nothing, for no
    // texture.
    bool RenderToCubemap(const std::shared_ptr<RenderTexture>& cubemap, int faceMask = 63);
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string replacementTag);
    void ResetReplacementShader();
    void CopyFrom(const Camera& other);
    // Every setting back to the engine's defaults.
    void Reset();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    // One render: the callbacks of every stage with this camera current and drawing into `texture`.
    void RenderInto(const std::shared_ptr<RenderTexture>& texture, bool restore);

    static std::shared_ptr<Camera> current_;

    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    std::optional<float> aspect_;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    int eventMask_ = -1;
    Color backgroundColor_{0.192156866f, 0.3019608f, 0.4745098f, 0.0f};
    bool allowHDR_ = true;
    bool allowMSAA_ = true;
    bool allowDynamicResolution_ = false;
    bool forceIntoRenderTexture_ = false;
    Vector3 transparencySortAxis_{0, 0, 1};
    bool layerCullSpherical_ = false;
    uint64_t overrideSceneCullingMask_ = 0;
    std::vector<float> layerCullDistances_ = std::vector<float>(kLayerCount, 0.0f);
    bool useOcclusionCulling_ = true;
    std::optional<Matrix4x4> cullingMatrix_;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    bool clearStencilAfterLightingPass_ = false;
    bool usePhysicalProperties_ = false;
    int iso_ = 200;
    float shutterSpeed_ = 0.005f;
    float aperture_ = 16.0f;
    float focusDistance_ = 10.0f;
    int bladeCount_ = 5;
    Vector2 curvature_{2.0f, 11.0f};
    float barrelClipping_ = 0.25f;
    float anamorphism_ = 0.0f;
    Vector2 sensorSize_{36.0f, 24.0f};
    Vector2 lensShift_;
    int targetDisplay_ = 0;
    std::shared_ptr<RenderTexture> targetTexture_;
    // The texture a render in progress draws into (a cubemap's while its faces render).
    std::shared_ptr<RenderTexture> rendering_;
    std::shared_ptr<Shader> replacementShader_;
    std::string replacementTag_;
    Rect rect_{0, 0, 1, 1};
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
    std::optional<Matrix4x4> nonJitteredProjection_;
    bool jitteredForTransparent_ = true;
    float stereoSeparation_ = 0.022f;
    float stereoConvergence_ = 10.0f;
};

} // namespace Engine
