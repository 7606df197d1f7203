/*
 * Publishes facts about the device, its processor and its graphics hardware to scripts as
 * read-only static properties. A script's read runs a small getter, which asks the helper Reading
 * for the current set of values and returns one field of it. Nothing is stored in this code, so
 * what a script sees is what the engine reports at the moment of the read. The exception in form
 * is unsupportedIdentifier, a static field that comes from the SystemInfo class itself and not
 * from the set of values.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SystemInfo.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Services/SystemInfo.h"

#include <memory>
#include <string>

namespace Core {

// Handed to ObjectClass by Bind and -1 before that. The property getters do not use it, since they
// reach the engine through Reading and need no instance or class id.
int32_t O_SystemInfo::ID = -1;

namespace {

// The single point through which the properties below reach the engine, so a change in where the
// values come from needs an edit only here. It returns a reference, and each getter uses it within
// one expression and does not keep it. The getters are lambdas with a deduced return type, which
// is a plain value: the field is copied out, and a string such as deviceName reaches the binder as
// its own copy, not as a reference into the engine's data. The unnamed namespace keeps the helper
// private to this source file.
const Engine::SystemInfoValues& Reading() {
    // Asked again on every call and not held in a static, so a value that changes while the
    // program runs, such as the battery level, is not frozen at its first reading. Two properties
    // read one after the other are therefore two separate calls, and nothing here ties them to the
    // same moment.
    return Engine::SystemInfo::Current();
}

} // namespace

// Binds one getter for each property and no setters, so scripts cannot assign to them. The text in
// each entry is the name that scripts use, and the field after Reading() is the native source. The
// two are spelled alike, but only the field is checked by the compiler: a misspelt field fails to
// build, while a misspelt text builds and appears to scripts under the wrong name. To add a
// property, the field must exist in SystemInfoValues first. Renaming a field there leaves the
// script name as it is until the text is changed too.
void O_SystemInfo::Bind() {
    using namespace Binder;
    using Engine::SystemInfo;

    // The values are plain data members of what Reading returns, not static functions of
    // SystemInfo, so lambdas are used here in place of the Fn form that other classes use for
    // engine getters. The factory lets a script create an instance, though every other entry is
    // static and works without one. For unsupportedIdentifier a std::string is built on each read.
    // A script can compare a text property such as deviceModel with it to learn whether the
    // platform supplies that value.
    ObjectClass<SystemInfo>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<SystemInfo>(); })
        .StaticField("unsupportedIdentifier", [] { return std::string(SystemInfo::unsupportedIdentifier); })
        .StaticProperty("batteryLevel", [] { return Reading().batteryLevel; })
        .StaticProperty("batteryStatus", [] { return Reading().batteryStatus; })
        .StaticProperty("operatingSystem", [] { return Reading().operatingSystem; })
        .StaticProperty("operatingSystemFamily", [] { return Reading().operatingSystemFamily; })
        .StaticProperty("processorType", [] { return Reading().processorType; })
        .StaticProperty("processorFrequency", [] { return Reading().processorFrequency; })
        .StaticProperty("processorCount", [] { return Reading().processorCount; })
        .StaticProperty("systemMemorySize", [] { return Reading().systemMemorySize; })
        .StaticProperty("deviceUniqueIdentifier", [] { return Reading().deviceUniqueIdentifier; })
        .StaticProperty("deviceName", [] { return Reading().deviceName; })
        .StaticProperty("deviceModel", [] { return Reading().deviceModel; })
        .StaticProperty("supportsAccelerometer", [] { return Reading().supportsAccelerometer; })
        .StaticProperty("supportsGyroscope", [] { return Reading().supportsGyroscope; })
        .StaticProperty("supportsLocationService", [] { return Reading().supportsLocationService; })
        .StaticProperty("supportsVibration", [] { return Reading().supportsVibration; })
        .StaticProperty("supportsAudio", [] { return Reading().supportsAudio; })
        .StaticProperty("deviceType", [] { return Reading().deviceType; })
        .StaticProperty("graphicsMemorySize", [] { return Reading().graphicsMemorySize; })
        .StaticProperty("graphicsDeviceName", [] { return Reading().graphicsDeviceName; })
        .StaticProperty("graphicsDeviceVendor", [] { return Reading().graphicsDeviceVendor; })
        .StaticProperty("graphicsDeviceID", [] { return Reading().graphicsDeviceID; })
        .StaticProperty("graphicsDeviceVendorID", [] { return Reading().graphicsDeviceVendorID; })
        .StaticProperty("graphicsDeviceType", [] { return Reading().graphicsDeviceType; })
        .StaticProperty("graphicsUVStartsAtTop", [] { return Reading().graphicsUVStartsAtTop; })
        .StaticProperty("graphicsDeviceVersion", [] { return Reading().graphicsDeviceVersion; })
        .StaticProperty("graphicsShaderLevel", [] { return Reading().graphicsShaderLevel; })
        .StaticProperty("graphicsMultiThreaded", [] { return Reading().graphicsMultiThreaded; })
        .StaticProperty("hasHiddenSurfaceRemovalOnGPU", [] { return Reading().hasHiddenSurfaceRemovalOnGPU; })
        .StaticProperty("hasDynamicUniformArrayIndexingInFragmentShaders",
                        [] { return Reading().hasDynamicUniformArrayIndexingInFragmentShaders; })
        .StaticProperty("supportsShadows", [] { return Reading().supportsShadows; })
        .StaticProperty("supportsRawShadowDepthSampling",
                        [] { return Reading().supportsRawShadowDepthSampling; })
        .StaticProperty("supportsMotionVectors", [] { return Reading().supportsMotionVectors; })
        .StaticProperty("supports3DTextures", [] { return Reading().supports3DTextures; })
        .StaticProperty("supportsCompressed3DTextures", [] { return Reading().supportsCompressed3DTextures; })
        .StaticProperty("supports2DArrayTextures", [] { return Reading().supports2DArrayTextures; })
        .StaticProperty("supports3DRenderTextures", [] { return Reading().supports3DRenderTextures; })
        .StaticProperty("supportsCubemapArrayTextures", [] { return Reading().supportsCubemapArrayTextures; })
        .StaticProperty("copyTextureSupport", [] { return Reading().copyTextureSupport; })
        .StaticProperty("supportsComputeShaders", [] { return Reading().supportsComputeShaders; })
        .StaticProperty("supportsGeometryShaders", [] { return Reading().supportsGeometryShaders; })
        .StaticProperty("supportsTessellationShaders", [] { return Reading().supportsTessellationShaders; })
        .StaticProperty("supportsRenderTargetArrayIndexFromVertexShader",
                        [] { return Reading().supportsRenderTargetArrayIndexFromVertexShader; })
        .StaticProperty("supportsInstancing", [] { return Reading().supportsInstancing; })
        .StaticProperty("supportsHardwareQuadTopology", [] { return Reading().supportsHardwareQuadTopology; })
        .StaticProperty("supports32bitsIndexBuffer", [] { return Reading().supports32bitsIndexBuffer; })
        .StaticProperty("supportsSparseTextures", [] { return Reading().supportsSparseTextures; })
        .StaticProperty("supportedRenderTargetCount", [] { return Reading().supportedRenderTargetCount; })
        .StaticProperty("supportsSeparatedRenderTargetsBlend",
                        [] { return Reading().supportsSeparatedRenderTargetsBlend; })
        .StaticProperty("supportedRandomWriteTargetCount",
                        [] { return Reading().supportedRandomWriteTargetCount; })
        .StaticProperty("supportsMultisampledTextures", [] { return Reading().supportsMultisampledTextures; })
        .StaticProperty("supportsMultisampled2DArrayTextures",
                        [] { return Reading().supportsMultisampled2DArrayTextures; })
        .StaticProperty("supportsMultisampleAutoResolve",
                        [] { return Reading().supportsMultisampleAutoResolve; })
        .StaticProperty("supportsTextureWrapMirrorOnce",
                        [] { return Reading().supportsTextureWrapMirrorOnce; })
        .StaticProperty("usesReversedZBuffer", [] { return Reading().usesReversedZBuffer; })
        .StaticProperty("maxTextureSize", [] { return Reading().maxTextureSize; })
        .StaticProperty("maxTexture3DSize", [] { return Reading().maxTexture3DSize; })
        .StaticProperty("maxTextureArraySlices", [] { return Reading().maxTextureArraySlices; })
        .StaticProperty("maxCubemapSize", [] { return Reading().maxCubemapSize; })
        .StaticProperty("maxComputeBufferInputsVertex", [] { return Reading().maxComputeBufferInputsVertex; })
        .StaticProperty("maxComputeBufferInputsFragment",
                        [] { return Reading().maxComputeBufferInputsFragment; })
        .StaticProperty("maxComputeBufferInputsGeometry",
                        [] { return Reading().maxComputeBufferInputsGeometry; })
        .StaticProperty("maxComputeBufferInputsDomain", [] { return Reading().maxComputeBufferInputsDomain; })
        .StaticProperty("maxComputeBufferInputsHull", [] { return Reading().maxComputeBufferInputsHull; })
        .StaticProperty("maxComputeBufferInputsCompute",
                        [] { return Reading().maxComputeBufferInputsCompute; })
        .StaticProperty("maxComputeWorkGroupSize", [] { return Reading().maxComputeWorkGroupSize; })
        .StaticProperty("maxComputeWorkGroupSizeX", [] { return Reading().maxComputeWorkGroupSizeX; })
        .StaticProperty("maxComputeWorkGroupSizeY", [] { return Reading().maxComputeWorkGroupSizeY; })
        .StaticProperty("maxComputeWorkGroupSizeZ", [] { return Reading().maxComputeWorkGroupSizeZ; })
        .StaticProperty("computeSubGroupSize", [] { return Reading().computeSubGroupSize; })
        .StaticProperty("supportsAsyncCompute", [] { return Reading().supportsAsyncCompute; })
        .StaticProperty("supportsGpuRecorder", [] { return Reading().supportsGpuRecorder; })
        .StaticProperty("supportsGraphicsFence", [] { return Reading().supportsGraphicsFence; })
        .StaticProperty("supportsAsyncGPUReadback", [] { return Reading().supportsAsyncGPUReadback; })
        .StaticProperty("supportsRayTracing", [] { return Reading().supportsRayTracing; })
        .StaticProperty("supportsSetConstantBuffer", [] { return Reading().supportsSetConstantBuffer; })
        .StaticProperty("constantBufferOffsetAlignment",
                        [] { return Reading().constantBufferOffsetAlignment; })
        .StaticProperty("maxConstantBufferSize", [] { return Reading().maxConstantBufferSize; })
        .StaticProperty("maxGraphicsBufferSize", [] { return Reading().maxGraphicsBufferSize; })
        .StaticProperty("hasMipMaxLevel", [] { return Reading().hasMipMaxLevel; })
        .StaticProperty("supportsMipStreaming", [] { return Reading().supportsMipStreaming; })
        .StaticProperty("usesLoadStoreActions", [] { return Reading().usesLoadStoreActions; })
        .StaticProperty("supportsConservativeRaster", [] { return Reading().supportsConservativeRaster; })
        .StaticProperty("supportsMultiview", [] { return Reading().supportsMultiview; })
        .StaticProperty("supportsStoreAndResolveAction",
                        [] { return Reading().supportsStoreAndResolveAction; })
        .StaticProperty("supportsMultisampleResolveDepth",
                        [] { return Reading().supportsMultisampleResolveDepth; })
        .StaticProperty("supportsMultisampleResolveStencil",
                        [] { return Reading().supportsMultisampleResolveStencil; })
        .StaticProperty("supportsIndirectArgumentsBuffer",
                        [] { return Reading().supportsIndirectArgumentsBuffer; })
        .End();
}

} // namespace Core
