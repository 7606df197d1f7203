-- The demo game's entry script: it returns the seven functions the host calls.
local hello = require("game.hello")
local tuning = require("game.tuning")
local stage = require("game.stage")
local account = require("game.account")
local gestures = require("game.gestures")
local form = require("game.form")

local frames = 0

local function awake()
    print("demo: awake - " .. hello.greeting())
    print("demo: version " .. AppConfig.Version .. ", routine " .. AppConfig.Routine)
    stage.build()
    form.build()
    account.login()
end

local function destroy()
    stage.dispose()
    form.dispose()
    print("demo: destroy after " .. frames .. " frames")
end

local function update()
    frames = frames + 1
    stage.update(frames)
    account.update(frames)
    if frames % 60 == 0 then
        print(string.format("demo: frame %d, %.2f s of game time", frames, Time.time))
    end
    -- What the game made goes a frame before the end: the world map is disposed, and a full collection
    -- lets go of the callbacks handed to the host, which the host frees on its next frame.
    if frames == tuning.quitAfterFrames - 1 then
        stage.dispose()
        form.dispose()
        collectgarbage("collect")
    end
    if frames == tuning.quitAfterFrames then
        print("demo: quitting after " .. frames .. " frames")
        Application.Quit()
    end
end

local function lateUpdate() end

local function fixedUpdate() end

local function applicationPause(paused)
    print("demo: paused=" .. tostring(paused))
end

-- The host's event channel: touch gestures, the developer console and the SDK.
local function event(name, args)
    if gestures.handle(name, args) then
        return
    end
    if name == "ROUTINE_LOGOUT" then
        account.loggedOut()
    else
        print("demo: event " .. tostring(name))
    end
end

return awake, destroy, update, lateUpdate, fixedUpdate, applicationPause, event
