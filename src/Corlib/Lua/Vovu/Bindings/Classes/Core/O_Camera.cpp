/*
 * Describes the engine's Camera to scripts as a class derived from the one named by O_Behaviour.
 * Settings and most methods go straight to the engine through Fn, while lambdas handle the static
 * callbacks, the overloaded calls and the arrays. Arrays cross the border through CoreContainers,
 * which turns engine vectors into runtime containers and checks or unpacks the ones scripts pass
 * in. The three render callbacks are static members of Engine::Camera, so a script that assigns
 * one changes it for every camera and for native code alike.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Camera.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Shader.h"
#include "Runtime/Array.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Core {

// Holds -1 until Bind passes it to ObjectClass, so it is no usable class number before then.
int32_t O_Camera::ID = -1;

// Everything is registered in one chained expression that ends with End, so a new entry has to go
// before that call. The aliases are local to keep engine names out of namespace Core.
void O_Camera::Bind() {
    using namespace Binder;
    using Engine::Camera;
    using Engine::CameraCallback;
    using Engine::RenderTexture;
    using Engine::Shader;
    using Engine::Vector3;
    using CC = CoreContainers;

    // Static members are registered first, then those that need a camera. The constants have a
    // getter and no setter, which leaves scripts nothing to assign through. The blade counts are
    // converted with int32_t{...}, which settles the type the binder sees and makes the compiler
    // reject a constant that would not fit. The callback getters return a copy of the pointer, so
    // a script holding an old callback keeps it after another is assigned.
    ObjectClass<Camera>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<Camera>(); })
        .StaticField("kMinAperture", [] { return Camera::kMinAperture; })
        .StaticField("kMaxAperture", [] { return Camera::kMaxAperture; })
        .StaticField("kMinBladeCount", [] { return int32_t{Camera::kMinBladeCount}; })
        .StaticField("kMaxBladeCount", [] { return int32_t{Camera::kMaxBladeCount}; })
        // Each stage holds one delegate: a write replaces whatever was combined there, and nil clears it.
        .StaticField(
            "onPreCull", [] { return Camera::onPreCull; },
            [](CameraCallback::Ptr callback) { Camera::onPreCull = std::move(callback); })
        .StaticField(
            "onPreRender", [] { return Camera::onPreRender; },
            [](CameraCallback::Ptr callback) { Camera::onPreRender = std::move(callback); })
        .StaticField(
            "onPostRender", [] { return Camera::onPostRender; },
            [](CameraCallback::Ptr callback) { Camera::onPostRender = std::move(callback); })
        .StaticProperty("main", Fn<&Camera::get_main>{})
        .StaticProperty("current", Fn<&Camera::get_current>{})
        .StaticProperty("allCamerasCount", Fn<&Camera::get_allCamerasCount>{})
        .StaticProperty("allCameras", [] { return CC::Objects(Camera::get_allCameras()); })
        .StaticFunction("FocalLengthToFieldOfView", Fn<&Camera::FocalLengthToFieldOfView>{})
        .StaticFunction("FieldOfViewToFocalLength", Fn<&Camera::FieldOfViewToFocalLength>{})
        .StaticFunction("HorizontalToVerticalFieldOfView", Fn<&Camera::HorizontalToVerticalFieldOfView>{})
        .StaticFunction("VerticalToHorizontalFieldOfView", Fn<&Camera::VerticalToHorizontalFieldOfView>{})
        .StaticFunction("GetAllCameras",
                        [](Runtime::ArrayPtr cameras) {
                            // No array is nothing to fill; an array is filled from its start, the rest
                            // of it left as it was.
                            if (!cameras)
                                return Camera::GetAllCameras({});
                            // The type check runs before the engine is asked, so an array made for
                            // other elements is turned away here and not halfway through the
                            // writing. It needs a non-null array, which the test above ensures.
                            Runtime::Array& array = CC::ArrayOf(cameras, Runtime::TypeOf<Camera>());
                            // A scratch vector of the same length, filled with null pointers. The
                            // engine writes C++ shared pointers and the script's array holds
                            // runtime values, so the engine cannot write into the array directly.
                            // Its size also tells the engine how much room there is: an array of
                            // length 0 gives an empty vector.
                            std::vector<std::shared_ptr<Camera>> found(static_cast<size_t>(array.Length()));
                            // The count returned, not the vector's size, says how many slots hold
                            // a camera. The loop below depends on it being no larger than the
                            // vector, since it indexes both the vector and the array with it.
                            const int32_t count = Camera::GetAllCameras(found);
                            // Stopping at count is what keeps the tail of the script's array. With
                            // an array of 4 and 2 cameras found, slots 0 and 1 are written;
                            // running on to the vector's size would put nulls into slots 2 and 3.
                            for (int32_t i = 0; i < count; ++i)
                                array.Set(i, Runtime::Value(found[static_cast<size_t>(i)]));
                            // The lambda has no declared return type, so both of its returns must
                            // have the same type. The null case returns the engine's result
                            // directly, and this one an int32_t; if the engine function ever
                            // returns another type, the lambda stops compiling.
                            return count;
                        })
        .StaticFunction("SetupCurrent", Fn<&Camera::SetupCurrent>{})
        .Property("nearClipPlane", Fn<&Camera::get_nearClipPlane>{}, Fn<&Camera::set_nearClipPlane>{})
        .Property("farClipPlane", Fn<&Camera::get_farClipPlane>{}, Fn<&Camera::set_farClipPlane>{})
        .Property("fieldOfView", Fn<&Camera::get_fieldOfView>{}, Fn<&Camera::set_fieldOfView>{})
        .Property("allowHDR", Fn<&Camera::get_allowHDR>{}, Fn<&Camera::set_allowHDR>{})
        .Property("allowMSAA", Fn<&Camera::get_allowMSAA>{}, Fn<&Camera::set_allowMSAA>{})
        .Property("allowDynamicResolution", Fn<&Camera::get_allowDynamicResolution>{},
                  Fn<&Camera::set_allowDynamicResolution>{})
        .Property("forceIntoRenderTexture", Fn<&Camera::get_forceIntoRenderTexture>{},
                  Fn<&Camera::set_forceIntoRenderTexture>{})
        .Property("orthographicSize", Fn<&Camera::get_orthographicSize>{},
                  Fn<&Camera::set_orthographicSize>{})
        .Property("orthographic", Fn<&Camera::get_orthographic>{}, Fn<&Camera::set_orthographic>{})
        .Property("transparencySortAxis", Fn<&Camera::get_transparencySortAxis>{},
                  Fn<&Camera::set_transparencySortAxis>{})
        .Property("depth", Fn<&Camera::get_depth>{}, Fn<&Camera::set_depth>{})
        .Property("aspect", Fn<&Camera::get_aspect>{}, Fn<&Camera::set_aspect>{})
        .Property("velocity", Fn<&Camera::get_velocity>{})
        .Property("cullingMask", Fn<&Camera::get_cullingMask>{}, Fn<&Camera::set_cullingMask>{})
        .Property("eventMask", Fn<&Camera::get_eventMask>{}, Fn<&Camera::set_eventMask>{})
        .Property("layerCullSpherical", Fn<&Camera::get_layerCullSpherical>{},
                  Fn<&Camera::set_layerCullSpherical>{})
        .Property("overrideSceneCullingMask", Fn<&Camera::get_overrideSceneCullingMask>{},
                  Fn<&Camera::set_overrideSceneCullingMask>{})
        .Property(
            "layerCullDistances",
            [](const Camera& self) { return CC::Values(self.get_layerCullDistances()); },
            [](Camera& self, Runtime::ArrayPtr distances) {
                // The write half of the conversion whose read half is CC::Values above. float has
                // to be named because ArrayPtr says nothing in its static type about the elements.
                // The setter takes the whole set at once, so a script changes one layer's distance
                // by assigning a complete array.
                self.set_layerCullDistances(CC::Items<float>(distances));
            })
        .Property("useOcclusionCulling", Fn<&Camera::get_useOcclusionCulling>{},
                  Fn<&Camera::set_useOcclusionCulling>{})
        .Property("cullingMatrix", Fn<&Camera::get_cullingMatrix>{}, Fn<&Camera::set_cullingMatrix>{})
        .Property("backgroundColor", Fn<&Camera::get_backgroundColor>{}, Fn<&Camera::set_backgroundColor>{})
        .Property("depthTextureMode", Fn<&Camera::get_depthTextureMode>{},
                  Fn<&Camera::set_depthTextureMode>{})
        .Property("clearStencilAfterLightingPass", Fn<&Camera::get_clearStencilAfterLightingPass>{},
                  Fn<&Camera::set_clearStencilAfterLightingPass>{})
        .Property("usePhysicalProperties", Fn<&Camera::get_usePhysicalProperties>{},
                  Fn<&Camera::set_usePhysicalProperties>{})
        .Property("iso", Fn<&Camera::get_iso>{}, Fn<&Camera::set_iso>{})
        .Property("shutterSpeed", Fn<&Camera::get_shutterSpeed>{}, Fn<&Camera::set_shutterSpeed>{})
        .Property("aperture", Fn<&Camera::get_aperture>{}, Fn<&Camera::set_aperture>{})
        .Property("focusDistance", Fn<&Camera::get_focusDistance>{}, Fn<&Camera::set_focusDistance>{})
        .Property("focalLength", Fn<&Camera::get_focalLength>{}, Fn<&Camera::set_focalLength>{})
        .Property("bladeCount", Fn<&Camera::get_bladeCount>{}, Fn<&Camera::set_bladeCount>{})
        .Property("curvature", Fn<&Camera::get_curvature>{}, Fn<&Camera::set_curvature>{})
        .Property("barrelClipping", Fn<&Camera::get_barrelClipping>{}, Fn<&Camera::set_barrelClipping>{})
        .Property("anamorphism", Fn<&Camera::get_anamorphism>{}, Fn<&Camera::set_anamorphism>{})
        .Property("sensorSize", Fn<&Camera::get_sensorSize>{}, Fn<&Camera::set_sensorSize>{})
        .Property("lensShift", Fn<&Camera::get_lensShift>{}, Fn<&Camera::set_lensShift>{})
        .Property("rect", Fn<&Camera::get_rect>{}, Fn<&Camera::set_rect>{})
        .Property("pixelRect", Fn<&Camera::get_pixelRect>{}, Fn<&Camera::set_pixelRect>{})
        .Property("pixelWidth", Fn<&Camera::get_pixelWidth>{})
        .Property("pixelHeight", Fn<&Camera::get_pixelHeight>{})
        .Property("scaledPixelWidth", Fn<&Camera::get_scaledPixelWidth>{})
        .Property("scaledPixelHeight", Fn<&Camera::get_scaledPixelHeight>{})
        .Property("targetTexture", Fn<&Camera::get_targetTexture>{}, Fn<&Camera::set_targetTexture>{})
        .Property("activeTexture", Fn<&Camera::get_activeTexture>{})
        .Property("targetDisplay", Fn<&Camera::get_targetDisplay>{}, Fn<&Camera::set_targetDisplay>{})
        .Property("cameraToWorldMatrix", Fn<&Camera::get_cameraToWorldMatrix>{})
        .Property("worldToCameraMatrix", Fn<&Camera::get_worldToCameraMatrix>{},
                  Fn<&Camera::set_worldToCameraMatrix>{})
        .Property("projectionMatrix", Fn<&Camera::get_projectionMatrix>{},
                  Fn<&Camera::set_projectionMatrix>{})
        .Property("nonJitteredProjectionMatrix", Fn<&Camera::get_nonJitteredProjectionMatrix>{},
                  Fn<&Camera::set_nonJitteredProjectionMatrix>{})
        .Property("useJitteredProjectionMatrixForTransparentRendering",
                  Fn<&Camera::get_useJitteredProjectionMatrixForTransparentRendering>{},
                  Fn<&Camera::set_useJitteredProjectionMatrixForTransparentRendering>{})
        .Property("previousViewProjectionMatrix", Fn<&Camera::get_previousViewProjectionMatrix>{})
        .Property("stereoEnabled", Fn<&Camera::get_stereoEnabled>{})
        .Property("stereoSeparation", Fn<&Camera::get_stereoSeparation>{},
                  Fn<&Camera::set_stereoSeparation>{})
        .Property("stereoConvergence", Fn<&Camera::get_stereoConvergence>{},
                  Fn<&Camera::set_stereoConvergence>{})
        .Property("areVRStereoViewMatricesWithinSingleCullTolerance",
                  Fn<&Camera::get_areVRStereoViewMatricesWithinSingleCullTolerance>{})
        .Property("commandBufferCount", Fn<&Camera::get_commandBufferCount>{})
        .Method("Reset", Fn<&Camera::Reset>{})
        .Method("ResetTransparencySortSettings", Fn<&Camera::ResetTransparencySortSettings>{})
        .Method("ResetAspect", Fn<&Camera::ResetAspect>{})
        .Method("ResetCullingMatrix", Fn<&Camera::ResetCullingMatrix>{})
        .Method("SetReplacementShader",
                [](Camera& self, std::shared_ptr<Shader> shader, std::string replacementTag) {
                    // Both arguments were taken by value and belong to this call, so they can be
                    // moved on to the engine without another reference count change or string
                    // copy. Neither may be used after this line. Unlike RenderWithShader, which
                    // renders when called, this one pairs with ResetReplacementShader below.
                    self.SetReplacementShader(std::move(shader), std::move(replacementTag));
                })
        .Method("ResetReplacementShader", Fn<&Camera::ResetReplacementShader>{})
        .Method("GetGateFittedFieldOfView", Fn<&Camera::GetGateFittedFieldOfView>{})
        .Method("GetGateFittedLensShift", Fn<&Camera::GetGateFittedLensShift>{})
        .Method("ResetWorldToCameraMatrix", Fn<&Camera::ResetWorldToCameraMatrix>{})
        .Method("ResetProjectionMatrix", Fn<&Camera::ResetProjectionMatrix>{})
        .Method("CalculateObliqueMatrix", Fn<&Camera::CalculateObliqueMatrix>{})
        .Method("WorldToScreenPoint",
                [](const Camera& self, Vector3 p) { return self.WorldToScreenPoint(p); })
        .Method("WorldToViewportPoint",
                [](const Camera& self, Vector3 p) { return self.WorldToViewportPoint(p); })
        .Method("ViewportToWorldPoint",
                [](const Camera& self, Vector3 p) { return self.ViewportToWorldPoint(p); })
        .Method("ScreenToWorldPoint",
                [](const Camera& self, Vector3 p) { return self.ScreenToWorldPoint(p); })
        .Method("ScreenToViewportPoint",
                [](const Camera& self, Vector3 p) { return self.ScreenToViewportPoint(p); })
        .Method("ViewportToScreenPoint",
                [](const Camera& self, Vector3 p) { return self.ViewportToScreenPoint(p); })
        .Method("ViewportPointToRay",
                [](const Camera& self, Vector3 p) { return self.ViewportPointToRay(p); })
        .Method("ScreenPointToRay", [](const Camera& self, Vector3 p) { return self.ScreenPointToRay(p); })
        .Method("ResetStereoProjectionMatrices", Fn<&Camera::ResetStereoProjectionMatrices>{})
        .Method("ResetStereoViewMatrices", Fn<&Camera::ResetStereoViewMatrices>{})
        .Method(
            "RenderToCubemap",
            [](Camera& self, std::shared_ptr<RenderTexture> cubemap) {
                // Without a mask the engine's own default decides which faces are drawn, so that
                // default is not repeated here. The engine's result is returned in both shapes,
                // which lets the script see whether the call succeeded.
                return self.RenderToCubemap(cubemap);
            },
            [](Camera& self, std::shared_ptr<RenderTexture> cubemap, int32_t faceMask) {
                // The mask is passed on as the script gave it, with no range check or change in
                // this layer. This needs its own lambda because the shapes differ in argument
                // count.
                return self.RenderToCubemap(cubemap, faceMask);
            })
        .Method("Render", Fn<&Camera::Render>{})
        .Method("RenderWithShader",
                [](Camera& self, std::shared_ptr<Shader> shader, std::string replacementTag) {
                    // Shader first, then tag, the same order as in SetReplacementShader, so
                    // scripts can swap one call for the other. Nothing is returned to the script.
                    self.RenderWithShader(shader, replacementTag);
                })
        .Method("RenderDontRestore", Fn<&Camera::RenderDontRestore>{})
        .Method("CopyFrom", Fn<&Camera::CopyFrom>{})
        .Method("RemoveAllCommandBuffers", Fn<&Camera::RemoveAllCommandBuffers>{})
        .End();
}

} // namespace Core
