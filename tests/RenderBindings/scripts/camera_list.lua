-- The engine's list of enabled cameras, the main camera and the current one.
assert(Camera.allCamerasCount == 0 and Camera.allCameras.Length == 0 and Camera.main == nil)
local a = GameObject("a"):AddComponent(Camera.__id)
local b = GameObject("b"):AddComponent(Camera.__id)
assert(Camera.main == nil, "no camera is tagged as the main one yet")
b.gameObject.tag = "MainCamera"
assert(rawequal(Camera.main, b))

assert(Camera.allCamerasCount == 2)
local all = Camera.allCameras
assert(all.Length == 2 and rawequal(all[0], a) and rawequal(all[1], b))

-- The fill form writes into the script's own array and answers how many it wrote.
local into = Array.New(Camera.__id, 3)
assert(Camera.GetAllCameras(into) == 2)
assert(rawequal(into[0], a) and rawequal(into[1], b) and into[2] == nil)
local short = Array.New(Camera.__id, 1)
assert(Camera.GetAllCameras(short) == 1 and rawequal(short[0], a))
assert(Camera.GetAllCameras(nil) == 0, "no array is nothing to fill")
fails("InvalidCast", function() return Camera.GetAllCameras(Array.New(Vector3.__id or 30, 2)) end)
fails("Bad type of argument 1, expect 'Array'", function() return Camera.GetAllCameras({}) end)
fails("Argument missmatch, expect 1, got 2", function() return Camera.GetAllCameras(into, into) end)

a.enabled = false
assert(Camera.allCamerasCount == 1 and rawequal(Camera.allCameras[0], b), "a disabled camera leaves the list")

-- SetupCurrent is static: a receiver in front of its argument is one argument too many.
assert(Camera.current == nil)
Camera.SetupCurrent(a)
assert(rawequal(Camera.current, a))
Camera.SetupCurrent(nil)
assert(Camera.current == nil)
fails("Argument missmatch, expect 1, got 2", function() Camera.SetupCurrent(a, a) end)
