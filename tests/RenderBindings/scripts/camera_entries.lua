-- Every entry of the camera and render-settings classes, by name, with its access: "f" a function, "ro" a
-- read-only and "rw" a read-write variable. A read-write variable takes back the value it gives; a
-- read-only one refuses.
local check, names, concat = checkEntries, entryNames, joinEntries

assert(Camera.__type == "Camera" and Camera.__id > 0)
check("Camera", Camera, concat(
    names("kMinAperture kMaxAperture kMinBladeCount kMaxBladeCount", "ro"),
    names("onPreCull onPreRender onPostRender", "rw"),
    names("main current allCamerasCount allCameras", "ro"),
    names("New FocalLengthToFieldOfView FieldOfViewToFocalLength HorizontalToVerticalFieldOfView VerticalToHorizontalFieldOfView GetAllCameras SetupCurrent", "f")))

local cam = GameObject("entries"):AddComponent(Camera.__id)
assert(getmetatable(cam).__name == "Camera")
check("Camera", cam, concat(
    names("nearClipPlane farClipPlane fieldOfView allowHDR allowMSAA allowDynamicResolution forceIntoRenderTexture orthographicSize orthographic transparencySortAxis depth aspect", "rw"),
    {{"velocity", "ro"}},
    names("cullingMask eventMask layerCullSpherical overrideSceneCullingMask layerCullDistances useOcclusionCulling cullingMatrix backgroundColor depthTextureMode clearStencilAfterLightingPass usePhysicalProperties iso shutterSpeed aperture focusDistance focalLength bladeCount curvature barrelClipping anamorphism sensorSize lensShift rect pixelRect", "rw"),
    names("pixelWidth pixelHeight scaledPixelWidth scaledPixelHeight", "ro"),
    {{"targetTexture", "rw"}, {"activeTexture", "ro"}, {"targetDisplay", "rw"}, {"cameraToWorldMatrix", "ro"}},
    names("worldToCameraMatrix projectionMatrix nonJitteredProjectionMatrix useJitteredProjectionMatrixForTransparentRendering", "rw"),
    names("previousViewProjectionMatrix stereoEnabled", "ro"),
    names("stereoSeparation stereoConvergence", "rw"),
    names("areVRStereoViewMatricesWithinSingleCullTolerance commandBufferCount", "ro"),
    names("Reset ResetTransparencySortSettings ResetAspect ResetCullingMatrix SetReplacementShader ResetReplacementShader GetGateFittedFieldOfView GetGateFittedLensShift ResetWorldToCameraMatrix ResetProjectionMatrix CalculateObliqueMatrix WorldToScreenPoint WorldToViewportPoint ViewportToWorldPoint ScreenToWorldPoint ScreenToViewportPoint ViewportToScreenPoint ViewportPointToRay ScreenPointToRay ResetStereoProjectionMatrices ResetStereoViewMatrices RenderToCubemap Render RenderWithShader RenderDontRestore CopyFrom RemoveAllCommandBuffers", "f")))

-- The lens constants are literals of their kinds.
assert(Camera.kMinAperture == 0.699999988079071 and math.type(Camera.kMinAperture) == "float")
assert(Camera.kMaxAperture == 32)
assert(Camera.kMinBladeCount == 3 and math.type(Camera.kMinBladeCount) == "integer")
assert(Camera.kMaxBladeCount == 11)
fails("Argument missmatch, expect 2, got 3", function() return Camera.FieldOfViewToFocalLength(60, 24, 1) end)

-- The factory makes a camera of its own, with the engine's defaults.
local made = Camera.New()
assert(getmetatable(made).__name == "Camera" and made.fieldOfView == 60 and made.nearClipPlane > 0.29)
assert(getmetatable(Camera()).__name == "Camera", "calling the class makes one too")

assert(RenderSettings.__type == "RenderSettings" and RenderSettings.__id > 0)
check("RenderSettings", RenderSettings, names("fog fogStartDistance fogEndDistance fogColor fogDensity ambientSkyColor ambientEquatorColor ambientGroundColor ambientIntensity ambientLight subtractiveShadowColor skybox sun customReflection reflectionIntensity reflectionBounces defaultReflectionResolution haloStrength flareStrength flareFadeSpeed", "rw"))
-- No factory: neither "New" nor a call of the class.
assert(RenderSettings.New == nil)
assert(not pcall(function() return RenderSettings() end))
