-- The player's account through the publisher SDK: log in at start, again a little later when it fails.
local tuning = require("game.tuning")

local M = {}

local retryAt

function M.login()
    local sdk = SdkManager.Instance
    if not sdk then
        print("demo: no SDK for routine " .. AppConfig.Routine)
        return
    end
    sdk:Login(Delegate.OnSdkLoginCallback(function(success)
        if success then
            print("demo: logged in as " .. sdk:GetAccount())
        else
            print("demo: login failed, trying again shortly")
            retryAt = true
        end
    end))
end

function M.update(frames)
    if retryAt == true then
        retryAt = frames + tuning.loginRetryFrames
    elseif retryAt and frames >= retryAt then
        retryAt = nil
        M.login()
    end
end

function M.loggedOut()
    print("demo: the player logged out")
end

return M
