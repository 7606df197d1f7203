-- Every entry of every core class, by name, with its access: "f" a function, "ro" a read-only and "rw" a
-- read-write variable. A read-write variable takes back the value it gives; a read-only one refuses.
local check, names, concat = checkEntries, entryNames, joinEntries

local go = GameObject("entries")
local rect = GameObject("rect"):AddComponent(RectTransform.__id)
local mb = go:AddComponent(Probe.__id)

check("UObject", UObject, names("New Instantiate Destroy DestroyImmediate FindObjectsOfType DontDestroyOnLoad FindObjectOfType FindFirstObjectByType FindAnyObjectByType", "f"))
check("UObject", go, concat({{"name", "rw"}}, names("GetInstanceID GetHashCode Equals ToString", "f")))
check("GameObject", GameObject, names("New FindWithTag FindGameObjectWithTag FindGameObjectsWithTag Find", "f"))
check("GameObject", go, concat(
    {{"transform", "ro"}, {"layer", "rw"}, {"activeSelf", "ro"}, {"activeInHierarchy", "ro"}, {"isStatic", "rw"},
     {"tag", "rw"}, {"sceneCullingMask", "ro"}, {"gameObject", "ro"}},
    names("GetComponent GetComponentInChildren GetComponentInParent GetComponents GetComponentsInChildren GetComponentsInParent TryGetComponent SendMessageUpwards SendMessage BroadcastMessage AddComponent SetActive CompareTag", "f")))
check("Component", mb, concat({{"transform", "ro"}, {"gameObject", "ro"}, {"tag", "rw"}},
    names("GetComponent TryGetComponent GetComponentInChildren GetComponentsInChildren GetComponentInParent GetComponentsInParent GetComponents CompareTag SendMessageUpwards SendMessage BroadcastMessage", "f")))
check("Behaviour", mb, {{"enabled", "rw"}, {"isActiveAndEnabled", "ro"}})
check("MonoBehaviour", MonoBehaviour, names("New print", "f"))
check("MonoBehaviour", mb, concat({{"useGUILayout", "rw"}},
    names("IsInvoking CancelInvoke Invoke InvokeRepeating StopCoroutine StopAllCoroutines", "f")))
check("Transform", go.transform, concat(
    names("position localPosition eulerAngles localEulerAngles right up forward rotation localRotation localScale parent", "rw"),
    names("worldToLocalMatrix localToWorldMatrix root childCount lossyScale", "ro"),
    {{"hasChanged", "rw"}, {"hierarchyCapacity", "rw"}, {"hierarchyCount", "ro"}},
    names("SetParent SetPositionAndRotation SetLocalPositionAndRotation GetPositionAndRotation GetLocalPositionAndRotation Translate Rotate RotateAround LookAt TransformDirection InverseTransformDirection TransformVector InverseTransformVector TransformPoint InverseTransformPoint DetachChildren SetAsFirstSibling SetAsLastSibling SetSiblingIndex GetSiblingIndex Find IsChildOf GetChild", "f")))
assert(Transform.New == nil, "transforms have no factory")
check("RectTransform", rect, concat({{"rect", "ro"}},
    names("anchorMin anchorMax anchoredPosition sizeDelta pivot anchoredPosition3D offsetMin offsetMax", "rw"),
    {{"drivenByObject", "ro"}}, names("ForceUpdateRectTransforms GetLocalCorners GetWorldCorners", "f")))
check("RectOffset", RectOffset.New(), concat(names("left right top bottom", "rw"), names("horizontal vertical", "ro"),
    names("ToString Add Remove", "f")))

check("GeometryUtility", GeometryUtility, names("New CalculateFrustumPlanes CalculateBounds TryCreatePlaneFromPolygon TestPlanesAABB", "f"))
check("RectTransformUtility", RectTransformUtility, names("PixelAdjustPoint PixelAdjustRect RectangleContainsScreenPoint ScreenPointToWorldPointInRectangle ScreenPointToLocalPointInRectangle ScreenPointToRay WorldToScreenPoint CalculateRelativeRectTransformBounds FlipLayoutOnAxis FlipLayoutAxes", "f"))
assert(RectTransformUtility.New == nil, "the utility has no factory")
check("Event", Event, concat({{"current", "rw"}}, names("New PopEvent GetEventCount KeyboardEvent", "f")))
check("Event", Event.New(), concat(
    names("mousePosition delta button pressure twist tilt clickCount character displayIndex commandName shift control alt command capsLock numeric", "rw"),
    names("functionKey isKey isMouse isScrollWheel", "ro"), names("GetHashCode Equals ToString Use", "f")))

check("Application", Application, concat(
    names("isPlaying isFocused buildGUID", "ro"), {{"runInBackground", "rw"}},
    names("isBatchMode dataPath streamingAssetsPath persistentDataPath temporaryCachePath absoluteURL orrinVersion version installerName identifier productName companyName cloudProjectId", "ro"),
    {{"targetFrameRate", "rw"}}, names("consoleLogPath isMobilePlatform isConsolePlatform isEditor", "ro"),
    names("Quit Unload CanStreamedLevelBeLoaded IsPlaying OpenURL", "f")))
check("Time", Time, concat(
    names("time timeAsDouble timeSinceLevelLoad timeSinceLevelLoadAsDouble deltaTime fixedTime fixedTimeAsDouble unscaledTime unscaledTimeAsDouble fixedUnscaledTime fixedUnscaledTimeAsDouble unscaledDeltaTime fixedUnscaledDeltaTime", "ro"),
    names("fixedDeltaTime maximumDeltaTime", "rw"), {{"smoothDeltaTime", "ro"}}, names("maximumParticleDeltaTime timeScale", "rw"),
    names("frameCount renderedFrameCount realtimeSinceStartup realtimeSinceStartupAsDouble", "ro"),
    names("captureDeltaTime captureFramerate", "rw"), {{"inFixedTimeStep", "ro"}}))

check("LayerMask", LayerMask, names("LayerToName NameToLayer GetMask", "f"))
check("Input", Input, concat({{"simulateMouseWithTouches", "rw"}},
    names("anyKey anyKeyDown inputString mousePosition mouseScrollDelta compositionString imeIsSelected", "ro"),
    {{"compositionCursorPos", "rw"}},
    names("mousePresent penEventCount touchCount touchPressureSupported stylusTouchSupported touchSupported", "ro"),
    {{"multiTouchEnabled", "rw"}, {"acceleration", "ro"}, {"compensateSensors", "rw"}, {"accelerationEventCount", "ro"},
     {"backButtonLeavesApp", "rw"}, {"touches", "ro"}, {"accelerationEvents", "ro"}},
    names("New GetAxis GetAxisRaw GetButton GetButtonDown GetButtonUp GetMouseButton GetMouseButtonDown GetMouseButtonUp ResetInputAxes GetJoystickNames GetTouch ResetPenEvents ClearLastPenContactEvent GetKey GetKeyUp GetKeyDown", "f")))
check("Screen", Screen, concat(names("width height dpi currentResolution resolutions", "ro"), {{"fullScreen", "rw"}},
    names("safeArea cutouts", "ro"),
    names("autorotateToPortrait autorotateToPortraitUpsideDown autorotateToLandscapeLeft autorotateToLandscapeRight sleepTimeout brightness", "rw"),
    {{"mainWindowPosition", "ro"}}, names("New SetResolution GetDisplayLayout", "f")))
check("Resolution", Screen.currentResolution, concat(names("width height", "rw"), {{"ToString", "f"}}))
check("PlayerPrefs", PlayerPrefs,
    names("New SetInt GetInt SetFloat GetFloat SetString GetString HasKey DeleteKey DeleteAll Save", "f"))
check("SystemInfo", SystemInfo, names("unsupportedIdentifier batteryLevel batteryStatus operatingSystem operatingSystemFamily processorType processorFrequency processorCount systemMemorySize deviceUniqueIdentifier deviceName deviceModel supportsAccelerometer supportsGyroscope supportsLocationService supportsVibration supportsAudio deviceType graphicsMemorySize graphicsDeviceName graphicsDeviceVendor graphicsDeviceID graphicsDeviceVendorID graphicsDeviceType graphicsUVStartsAtTop graphicsDeviceVersion graphicsShaderLevel graphicsMultiThreaded hasHiddenSurfaceRemovalOnGPU hasDynamicUniformArrayIndexingInFragmentShaders supportsShadows supportsRawShadowDepthSampling supportsMotionVectors supports3DTextures supportsCompressed3DTextures supports2DArrayTextures supports3DRenderTextures supportsCubemapArrayTextures copyTextureSupport supportsComputeShaders supportsGeometryShaders supportsTessellationShaders supportsRenderTargetArrayIndexFromVertexShader supportsInstancing supportsHardwareQuadTopology supports32bitsIndexBuffer supportsSparseTextures supportedRenderTargetCount supportsSeparatedRenderTargetsBlend supportedRandomWriteTargetCount supportsMultisampledTextures supportsMultisampled2DArrayTextures supportsMultisampleAutoResolve supportsTextureWrapMirrorOnce usesReversedZBuffer maxTextureSize maxTexture3DSize maxTextureArraySlices maxCubemapSize maxComputeBufferInputsVertex maxComputeBufferInputsFragment maxComputeBufferInputsGeometry maxComputeBufferInputsDomain maxComputeBufferInputsHull maxComputeBufferInputsCompute maxComputeWorkGroupSize maxComputeWorkGroupSizeX maxComputeWorkGroupSizeY maxComputeWorkGroupSizeZ computeSubGroupSize supportsAsyncCompute supportsGpuRecorder supportsGraphicsFence supportsAsyncGPUReadback supportsRayTracing supportsSetConstantBuffer constantBufferOffsetAlignment maxConstantBufferSize maxGraphicsBufferSize hasMipMaxLevel supportsMipStreaming usesLoadStoreActions supportsConservativeRaster supportsMultiview supportsStoreAndResolveAction supportsMultisampleResolveDepth supportsMultisampleResolveStencil supportsIndirectArgumentsBuffer", "ro"))

-- The enumerations hold exactly their constants.
local function constants(module, expected)
    local count = 0
    for name, value in pairs(expected) do
        assert(module[name] == value, tostring(name))
        count = count + 1
    end
    return count
end
constants(BatteryStatus, {Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4})
constants(DeviceType, {Unknown = 0, Handheld = 1, Console = 2, Desktop = 3})
constants(OperatingSystemFamily, {Other = 0, MacOSX = 1, Windows = 2, Linux = 3})
constants(TouchPhase, {Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4})
constants(TouchType, {Direct = 0, Indirect = 1, Stylus = 2})
constants(CopyTextureSupport, {None = 0, Basic = 1, Copy3D = 2, DifferentTypes = 4, TextureToRT = 8, RTToTexture = 16})
constants(GraphicsDeviceType, {Direct3D11 = 2, Null = 4, OpenGLES2 = 8, OpenGLES3 = 11, PlayStation4 = 13, XboxOne = 14,
    Metal = 16, OpenGLCore = 17, Direct3D12 = 18, Vulkan = 21, Switch = 22, XboxOneD3D12 = 23, GameCoreXboxOne = 24,
    GameCoreXboxSeries = 25, PlayStation5 = 26, PlayStation5NGGC = 27})
assert(BatteryStatus.__type == nil and BatteryStatus.__id == nil, "enumeration modules hold constants only")
assert(Application.__type == "Application" and Time.__type == "Time" and Application.__id == nil)
