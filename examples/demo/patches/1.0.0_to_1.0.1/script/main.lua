-- The demo game's entry script: it returns the seven functions the host calls.
local hello = require("game.hello")

local frames = 0

local function awake()
    print("demo: awake - " .. hello.greeting())
    local marker = GameObject("DemoMarker")
    marker.transform.position = Vector3(1, 2, 3)
    print("demo: made " .. marker.name .. " at " .. tostring(marker.transform.position))
end

local function destroy()
    print("demo: destroy after " .. frames .. " frames")
end

local function update()
    frames = frames + 1
    if frames % 60 == 0 then
        print(string.format("demo: frame %d, %.2f s of game time", Time.frameCount, Time.time))
    end
end

local function lateUpdate() end

local function fixedUpdate() end

local function applicationPause(paused)
    print("demo: paused=" .. tostring(paused))
end

local function event(name, ...)
    print("demo: event " .. tostring(name))
end

return awake, destroy, update, lateUpdate, fixedUpdate, applicationPause, event
