/*
 * Describes the device the program runs on as one plain struct of values, with enums for the
 * fields that pick from a fixed set. The struct's member initialisers supply a complete
 * description before anyone sets a field. SystemInfo hands that struct out by reference, so
 * readers and the code that simulates a device go through the same accessor. No field is computed
 * from another, so a simulated device stays consistent only if related fields are changed
 * together.
 */
#pragma once

#include "Runtime/Object.h"
#include "Runtime/Type.h"

#include <cstdint>
#include <string>

namespace Engine {

// Zero is Unknown, so a value-initialised status reads as not known rather than as a real state.
enum class BatteryStatus : int { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };
enum class DeviceType : int { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
enum class OperatingSystemFamily : int { Other = 0, MacOSX = 1, Windows = 2, Linux = 3 };
// The nonzero values are single bits that can be combined: Basic with Copy3D is 1 | 2 = 3. A
// scoped enum has no built-in | or &, so combining or testing them takes casts to int.
enum class CopyTextureSupport : int {
    None = 0,
    Basic = 1,
    Copy3D = 2,
    DifferentTypes = 4,
    TextureToRT = 8,
    RTToTexture = 16,
};
// The numbers are explicit and have gaps, so neither count nor iterate over them as a range. Null
// is 4, not 0; a value-initialised GraphicsDeviceType matches no enumerator.
enum class GraphicsDeviceType : int {
    Direct3D11 = 2,
    Null = 4,
    OpenGLES2 = 8,
    OpenGLES3 = 11,
    PlayStation4 = 13,
    XboxOne = 14,
    Metal = 16,
    OpenGLCore = 17,
    Direct3D12 = 18,
    Vulkan = 21,
    Switch = 22,
    XboxOneD3D12 = 23,
    GameCoreXboxOne = 24,
    GameCoreXboxSeries = 25,
    PlayStation5 = 26,
    PlayStation5NGGC = 27,
};

// The device's description: plain values a runner or test may change. The defaults describe a headless
// Linux desktop with no graphics device.
struct SystemInfoValues {
    // Negative together with the Unknown status means no reading, as distinct from 0, an empty
    // battery.
    float batteryLevel = -1.0f;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    std::string operatingSystem = "Linux";
    OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Linux;
    std::string processorType = "x86_64";
    int processorFrequency = 0;
    int processorCount = 1;
    int systemMemorySize = 0;
    // Same text as SystemInfo::unsupportedIdentifier, which is declared further down; change both
    // together or comparisons with that constant stop matching.
    std::string deviceUniqueIdentifier = "n/a";
    std::string deviceName = "orrin";
    std::string deviceModel = "headless";
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsLocationService = false;
    bool supportsVibration = false;
    bool supportsAudio = false;
    DeviceType deviceType = DeviceType::Desktop;
    int graphicsMemorySize = 0;
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVendor = "";
    int graphicsDeviceID = 0;
    int graphicsDeviceVendorID = 0;
    // Simulating another device means setting this along with the name, version and capability
    // fields; changing the type alone leaves those describing the null device.
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    bool graphicsUVStartsAtTop = false;
    std::string graphicsDeviceVersion = "NULL 1.0";
    int graphicsShaderLevel = 0;
    bool graphicsMultiThreaded = false;
    bool hasHiddenSurfaceRemovalOnGPU = false;
    bool hasDynamicUniformArrayIndexingInFragmentShaders = false;
    bool supportsShadows = false;
    bool supportsRawShadowDepthSampling = false;
    bool supportsMotionVectors = false;
    bool supports3DTextures = false;
    bool supportsCompressed3DTextures = false;
    bool supports2DArrayTextures = false;
    bool supports3DRenderTextures = false;
    bool supportsCubemapArrayTextures = false;
    CopyTextureSupport copyTextureSupport = CopyTextureSupport::None;
    bool supportsComputeShaders = false;
    bool supportsGeometryShaders = false;
    bool supportsTessellationShaders = false;
    bool supportsRenderTargetArrayIndexFromVertexShader = false;
    bool supportsInstancing = false;
    bool supportsHardwareQuadTopology = false;
    // The one capability flag that starts out true.
    bool supports32bitsIndexBuffer = true;
    bool supportsSparseTextures = false;
    int supportedRenderTargetCount = 1;
    bool supportsSeparatedRenderTargetsBlend = false;
    int supportedRandomWriteTargetCount = 0;
    // An int, unlike the neighbouring flags, so it can hold more than yes or no.
    int supportsMultisampledTextures = 0;
    bool supportsMultisampled2DArrayTextures = false;
    bool supportsMultisampleAutoResolve = false;
    int supportsTextureWrapMirrorOnce = 0;
    bool usesReversedZBuffer = false;
    int maxTextureSize = 8192;
    int maxTexture3DSize = 2048;
    int maxTextureArraySlices = 2048;
    int maxCubemapSize = 8192;
    int maxComputeBufferInputsVertex = 0;
    int maxComputeBufferInputsFragment = 0;
    int maxComputeBufferInputsGeometry = 0;
    int maxComputeBufferInputsDomain = 0;
    int maxComputeBufferInputsHull = 0;
    int maxComputeBufferInputsCompute = 0;
    // The zero work group limits agree with supportsComputeShaders being false; raise them when
    // turning that on.
    int maxComputeWorkGroupSize = 0;
    int maxComputeWorkGroupSizeX = 0;
    int maxComputeWorkGroupSizeY = 0;
    int maxComputeWorkGroupSizeZ = 0;
    int computeSubGroupSize = 0;
    bool supportsAsyncCompute = false;
    bool supportsGpuRecorder = false;
    bool supportsGraphicsFence = false;
    bool supportsAsyncGPUReadback = false;
    bool supportsRayTracing = false;
    bool supportsSetConstantBuffer = false;
    int constantBufferOffsetAlignment = 0;
    int maxConstantBufferSize = 0;
    // 64 bits wide because an int stops at 2147483647, one byte short of 2 GiB.
    int64_t maxGraphicsBufferSize = 0;
    bool hasMipMaxLevel = false;
    bool supportsMipStreaming = false;
    bool usesLoadStoreActions = false;
    bool supportsConservativeRaster = false;
    bool supportsMultiview = false;
    bool supportsStoreAndResolveAction = false;
    bool supportsMultisampleResolveDepth = false;
    bool supportsMultisampleResolveStencil = false;
    bool supportsIndirectArgumentsBuffer = false;
};

class SystemInfo : public Runtime::Object {
    ORRIN_OBJECT_TYPE(SystemInfo)

public:
    // The text the engine gives for an identifier it cannot supply.
    static constexpr const char* unsupportedIdentifier = "n/a";

    // The reference is mutable: Current().processorCount = 8 changes the shared description, while
    // auto info = Current() takes a copy whose edits go no further.
    static SystemInfoValues& Current();
    static void Reset();
};

} // namespace Engine

// These stand outside the namespace and so use qualified names; each enum has its own line.
ORRIN_DECLARE_TYPE(Engine::BatteryStatus);
ORRIN_DECLARE_TYPE(Engine::DeviceType);
ORRIN_DECLARE_TYPE(Engine::OperatingSystemFamily);
ORRIN_DECLARE_TYPE(Engine::CopyTextureSupport);
ORRIN_DECLARE_TYPE(Engine::GraphicsDeviceType);
