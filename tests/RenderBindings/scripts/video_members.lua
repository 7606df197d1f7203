-- A player's settings and read-only answers, at the widths of the engine's members.
local vp = VideoPlayer.New()
assert(vp.__type == "VideoPlayer" and vp.__id == VideoPlayer.__id)
assert(VideoPlayer().__type == "VideoPlayer", "the call form")
fails("Argument missmatch, expect 0, got 1", function() return VideoPlayer.New(1) end)

-- A value of the class, read with no object.
assert(VideoPlayer.controlledAudioTrackMaxCount == 64)
assert(math.type(VideoPlayer.controlledAudioTrackMaxCount) == "integer")
fails("read-only", function() VideoPlayer.controlledAudioTrackMaxCount = 3 end)

assert(vp.url == "" and vp.targetMaterialProperty == "_MainTex" and near(vp.targetCameraAlpha, 1))
assert(vp.isPrepared == false and vp.isPlaying == false and vp.isPaused == false)
assert(vp.time == 0 and vp.frame == -1 and vp.clockTime == 0 and near(vp.playbackSpeed, 1))
assert(vp.playOnAwake == true and vp.waitForFirstFrame == true and vp.skipOnDrop == true)
assert(vp.isLooping == false and vp.sendFrameReadyEvents == false and vp.externalReferenceTime == 0)
assert(vp.controlledAudioTrackCount == 1 and vp.audioTrackCount == 0)
assert(vp.frameCount == 0 and vp.frameRate == 0 and vp.length == 0 and vp.width == 0 and vp.height == 0)
assert(vp.targetCamera == nil and vp.targetTexture == nil and vp.targetMaterialRenderer == nil)
assert(vp.texture == nil)
for _, name in ipairs({"canSetTimeUpdateMode", "canSetTime", "canStep", "canSetPlaybackSpeed",
                       "canSetSkipOnDrop", "canSetDirectAudioVolume"}) do
    assert(vp[name] == true, name)
end

local writes = {
    {"url", "movies/intro.mp4"}, {"targetMaterialProperty", "_EmissionMap"}, {"targetCameraAlpha", 0.25},
    {"waitForFirstFrame", false}, {"playOnAwake", false}, {"playbackSpeed", 1.5}, {"isLooping", true},
    {"skipOnDrop", false}, {"controlledAudioTrackCount", 3}, {"sendFrameReadyEvents", true},
    {"externalReferenceTime", 12.000000001},
}
for _, w in ipairs(writes) do
    vp[w[1]] = w[2]
    assert(vp[w[1]] == w[2], w[1] .. " gives back " .. tostring(vp[w[1]]))
end

-- Doubles and 64-bit integers pass unchanged.
vp.time = 1.0000001
assert(vp.time == 1.0000001, "not narrowed to a float")
vp.frame = 8589934597
assert(vp.frame == 8589934597 and math.type(vp.frame) == "integer", "above the 32-bit range")
assert(math.type(vp.frameCount) == "integer" and math.type(vp.width) == "integer")

local readOnly = {"canSetTimeUpdateMode", "texture", "isPrepared", "isPlaying", "isPaused", "canSetTime",
    "clockTime", "canStep", "canSetPlaybackSpeed", "canSetSkipOnDrop", "frameCount", "frameRate", "length",
    "width", "height", "pixelAspectRatioNumerator", "pixelAspectRatioDenominator", "audioTrackCount",
    "canSetDirectAudioVolume"}
for _, name in ipairs(readOnly) do
    fails("read-only", function() vp[name] = vp[name] end)
end

fails("ArgumentOutOfRangeException", function() vp.controlledAudioTrackCount = 65 end)
assert(vp.controlledAudioTrackCount == 3, "a refused count changes nothing")
fails("Bad type of argument 2", function() vp.url = 5 end)
fails("Bad type of argument 2", function() vp.frame = 1.5 end)

-- Counts and kinds of the functions.
fails("Argument missmatch, expect 3, got 2", function() vp:EnableAudioTrack(0) end)
fails("Argument missmatch, expect 3, got 2", function() vp:SetDirectAudioVolume(0) end)
fails("Argument missmatch, expect 2, got 1", function() return vp.GetAudioSampleRate(vp) end)
fails("Argument missmatch, expect 1, got 2", function() vp:Play(1) end)
fails("Bad type of argument 2", function() return vp:GetAudioChannelCount(true) end)
fails("Bad type of argument 3", function() vp:EnableAudioTrack(0, 1) end)
fails("NullReferenceException", function() vp.Play(nil) end)
fails("Bad type of argument 1", function() vp.Stop(GameObject("other")) end)

-- Controlled tracks keep their switches; a track past the controllable ones is refused.
assert(vp:IsAudioTrackEnabled(0) == true and near(vp:GetDirectAudioVolume(5), 1) and vp:GetDirectAudioMute(5) == false)
vp:EnableAudioTrack(5, false)
vp:SetDirectAudioVolume(5, 0.5)
vp:SetDirectAudioMute(5, true)
assert(vp:IsAudioTrackEnabled(5) == false and near(vp:GetDirectAudioVolume(5), 0.5) and vp:GetDirectAudioMute(5) == true)
assert(vp:IsAudioTrackEnabled(4) == true)
fails("ArgumentOutOfRangeException", function() vp:EnableAudioTrack(64, false) end)
fails("ArgumentOutOfRangeException", function() return vp:GetDirectAudioVolume(64) end)
-- A URL's tracks are unknown.
assert(vp:GetAudioLanguageCode(0) == "" and vp:GetAudioChannelCount(0) == 0 and vp:GetAudioSampleRate(0) == 0)

-- No entry delivers the player's notifications.
for _, name in ipairs({"prepareCompleted", "started", "loopPointReached", "seekCompleted", "frameDropped",
                       "clockResyncOccurred", "errorReceived", "frameReady"}) do
    local ok, value = pcall(function() return vp[name] end)
    assert(not ok or value == nil, name .. " is no entry")
end
