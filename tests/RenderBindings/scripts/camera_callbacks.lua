-- The three render stages each hold one delegate, shared by every camera.
local cam = GameObject("watched"):AddComponent(Camera.__id)
fired = {}
local function record(label)
    return function(c)
        assert(rawequal(c, cam), label .. " gets the camera rendered")
        assert(rawequal(Camera.current, cam), label .. " runs with the camera current")
        fired[#fired + 1] = label
    end
end
local first = Delegate.Camera_CameraCallback(record("first"))
local second = Delegate.Camera_CameraCallback(record("second"))

for _, stage in ipairs({"onPreCull", "onPreRender", "onPostRender"}) do
    assert(Camera[stage] == nil, stage .. " starts empty")
    Camera[stage] = first
    assert(Camera[stage] ~= nil and getmetatable(Camera[stage]).__name == "Delegate")
    Camera[stage] = nil
    assert(Camera[stage] == nil, "nil clears " .. stage)
end

-- A write replaces what the stage held: only the second fires.
Camera.onPreCull = first
Camera.onPreCull = second
cam:Render()
assert(#fired == 1 and fired[1] == "second", table.concat(fired, ","))
assert(Camera.current == nil, "the current camera is restored after rendering")

-- Adding goes through the delegate's own operators, and the result is written back.
fired = {}
Camera.onPreCull = nil
Camera.onPreRender = first
Camera.onPreRender = Camera.onPreRender + record("added")
Camera.onPostRender = second
cam:Render()
assert(table.concat(fired, ",") == "first,added,second", table.concat(fired, ","))
Camera.onPreRender = Camera.onPreRender - first
fired = {}
cam:Render()
assert(table.concat(fired, ",") == "added,second", table.concat(fired, ","))

-- A bad value leaves the stage as it was.
fails("Bad type of argument 1, expect 'Delegate'", function() Camera.onPostRender = 5 end)
fails("InvalidCast", function() Camera.onPostRender = Delegate.OrrinAction(function() end) end)
fired = {}
cam:Render()
assert(table.concat(fired, ",") == "added,second", "the stages kept their delegates")

-- Rendering without restoring leaves the camera current.
Camera.onPreRender = nil
Camera.onPostRender = nil
cam:RenderDontRestore()
assert(rawequal(Camera.current, cam))
Camera.SetupCurrent(nil)

-- The stage the engine fires from outside scripts.
Camera.onPostRender = Delegate.Camera_CameraCallback(function(c) fromEngine = c.gameObject.name end)
