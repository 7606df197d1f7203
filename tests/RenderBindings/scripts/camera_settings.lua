-- Settings take back what they are given.
local cam = GameObject("settings"):AddComponent(Camera.__id)
local cases = {
    {"nearClipPlane", 0.5}, {"farClipPlane", 250}, {"fieldOfView", 45}, {"allowHDR", false}, {"allowMSAA", false},
    {"allowDynamicResolution", true}, {"forceIntoRenderTexture", true}, {"orthographicSize", 7.5},
    {"orthographic", true}, {"depth", -1}, {"aspect", 2}, {"cullingMask", 5}, {"eventMask", 6},
    {"layerCullSpherical", true}, {"useOcclusionCulling", false}, {"clearStencilAfterLightingPass", true},
    {"usePhysicalProperties", true}, {"iso", 400}, {"shutterSpeed", 0.25}, {"aperture", 2.5},
    {"focusDistance", 3}, {"bladeCount", 7}, {"barrelClipping", 0.5}, {"anamorphism", -0.5},
    {"targetDisplay", 2}, {"stereoSeparation", 0.5}, {"stereoConvergence", 4},
    {"useJitteredProjectionMatrixForTransparentRendering", false},
    -- The depth-texture mode is a set of flags, taken as any integer.
    {"depthTextureMode", 3}, {"depthTextureMode", 100}, {"depthTextureMode", -1},
    -- The 64-bit mask crosses by its bits.
    {"overrideSceneCullingMask", 12}, {"overrideSceneCullingMask", math.mininteger},
}
for _, c in ipairs(cases) do
    local name, value = c[1], c[2]
    cam[name] = value
    assert(cam[name] == value, name .. ": wrote " .. tostring(value) .. ", read " .. tostring(cam[name]))
end
for _, c in ipairs({{"transparencySortAxis", Vector3(1, 0, 0)}, {"curvature", Vector2(3, 9)},
                    {"sensorSize", Vector2(24, 24)}, {"lensShift", Vector2(0.1, -0.2)}}) do
    cam[c[1]] = c[2]
    assert(cam[c[1]] == c[2], c[1])
end
local colour = Color(0.1, 0.2, 0.3, 0.4)
cam.backgroundColor = colour
assert(cam.backgroundColor == colour)
fails("Bad type of argument 2, expect 'Color'", function() cam.backgroundColor = Vector4(1, 1, 1, 1) end)
fails("Bad type of argument 2, expect 'Float'", function() cam.fieldOfView = "wide" end)
assert(cam.backgroundColor == colour and cam.fieldOfView == 45, "a bad value changes nothing")

-- The aperture and blade count stay within the lens constants.
cam.aperture = 100
cam.bladeCount = 1
assert(cam.aperture == Camera.kMaxAperture and cam.bladeCount == Camera.kMinBladeCount)
cam:ResetTransparencySortSettings()
assert(cam.transparencySortAxis == Vector3(0, 0, 1))
cam:ResetAspect()
assert(near(cam.aspect, 800 / 600))

-- One culling distance per layer, from and into float arrays.
local distances = Array.New(12, 32)
for i = 0, 31 do distances[i] = i * 10 end
cam.layerCullDistances = distances
local back = cam.layerCullDistances
assert(back.Length == 32 and back[5] == 50 and back[31] == 310)
distances[5] = 1
assert(cam.layerCullDistances[5] == 50, "the engine keeps its own distances")
fails("InvalidCast", function() cam.layerCullDistances = Array.New(6, 32) end)
fails("Bad type of argument 2, expect 'Array'", function() cam.layerCullDistances = 5 end)
fails("exactly 32", function() cam.layerCullDistances = Array.New(12, 3) end)
assert(cam.layerCullDistances[31] == 310)

-- Matrices: set ones hold until reset, then come from the transform and the projection again.
cam.orthographic = false
cam:ResetAspect()
local derived = cam.projectionMatrix
local custom = Matrix4(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1)
cam.projectionMatrix = custom
assert(cam.projectionMatrix == custom and cam.nonJitteredProjectionMatrix == custom)
cam:ResetProjectionMatrix()
assert(cam.projectionMatrix == derived)
cam.cullingMatrix = custom
assert(cam.cullingMatrix == custom)
cam:ResetCullingMatrix()
assert(cam.cullingMatrix ~= custom)
cam.worldToCameraMatrix = custom
assert(cam.worldToCameraMatrix == custom)
cam:ResetWorldToCameraMatrix()
assert(cam.worldToCameraMatrix ~= custom)
assert(cam.cameraToWorldMatrix ~= nil and cam.previousViewProjectionMatrix ~= nil)

-- An oblique clip plane replaces the near plane: a point on it lands on the near end of the depth range.
local oblique = cam:CalculateObliqueMatrix(Vector4(0, 0, -1, -2))
local z = oblique.m22 * -2 + oblique.m23
local w = oblique.m32 * -2 + oblique.m33
assert(near(z / w, -1, 1e-4), "the plane maps to the near end: " .. tostring(z / w))

-- Gate fitting: a sensor of the screen's aspect needs no fitting.
cam.usePhysicalProperties = true
cam.sensorSize = Vector2(32, 24)
cam.fieldOfView = 50
assert(near(cam:GetGateFittedFieldOfView(), 50, 1e-3))
cam.lensShift = Vector2(0.25, 0.5)
local shift = cam:GetGateFittedLensShift()
assert(near(shift.x, 0.25) and near(shift.y, 0.5))
cam.usePhysicalProperties = false
assert(cam:GetGateFittedFieldOfView() == 50)

-- The read-only ones of a headless view.
assert(cam.velocity == Vector3(0, 0, 0) and cam.stereoEnabled == false and cam.commandBufferCount == 0)
assert(cam.areVRStereoViewMatricesWithinSingleCullTolerance == false)
assert(cam.pixelWidth == 800 and cam.pixelHeight == 600 and cam.scaledPixelWidth == 800)
cam.rect = Rect(0, 0, 0.5, 0.5)
assert(cam.pixelWidth == 400 and cam.pixelRect == Rect(0, 0, 400, 300))
cam.pixelRect = Rect(400, 300, 400, 300)
assert(cam.rect == Rect(0.5, 0.5, 0.5, 0.5))

-- Copying takes every setting; resetting gives the defaults back.
local other = GameObject("other"):AddComponent(Camera.__id)
other:CopyFrom(cam)
assert(other.fieldOfView == 50 and other.iso == 400 and other.depthTextureMode == -1 and other.bladeCount == 3)
assert(other.layerCullDistances[31] == 310 and other.overrideSceneCullingMask == math.mininteger)
fails("NullReferenceException", function() other:CopyFrom(nil) end)
other:Reset()
assert(other.fieldOfView == 60 and other.iso == 200 and other.depthTextureMode == 0 and other.layerCullDistances[31] == 0)
