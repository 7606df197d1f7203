-- Every entry of the camera and render-settings classes as the expected surface lists it, with its access:
-- "f" a function, "ro" a read-only and "rw" a read-write variable. A read-write variable takes back the
-- value it gives; a read-only one refuses.
assert(Camera.__type == "Camera" and Camera.__id > 0)
checkSurface("Camera", Camera, "Camera")

local cam = GameObject("entries"):AddComponent(Camera.__id)
assert(getmetatable(cam).__name == "Camera")
checkSurface("Camera", cam, "Camera")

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
checkSurface("RenderSettings", RenderSettings, "RenderSettings")
-- No factory: neither "New" nor a call of the class.
assert(RenderSettings.New == nil)
assert(not pcall(function() return RenderSettings() end))
