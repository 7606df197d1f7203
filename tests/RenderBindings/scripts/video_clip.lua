-- A clip's properties reach scripts at the engine's widths.
vp = VideoPlayer.New()
VideoRig.Clip(vp, 30, 10)
assert(vp.frameCount == 30 and math.type(vp.frameCount) == "integer")
assert(near(vp.frameRate, 10) and near(vp.length, 3) and vp.width == 64 and vp.height == 32)
assert(vp.pixelAspectRatioNumerator == 4 and vp.pixelAspectRatioDenominator == 3)
assert(vp.audioTrackCount == 2)
assert(vp:GetAudioLanguageCode(0) == "en" and vp:GetAudioChannelCount(0) == 2 and vp:GetAudioSampleRate(0) == 48000)
assert(vp:GetAudioLanguageCode(1) == "fr" and vp:GetAudioChannelCount(1) == 6 and vp:GetAudioSampleRate(1) == 44100)
assert(vp:GetAudioLanguageCode(2) == "" and vp:GetAudioChannelCount(2) == 0)

-- A frame count past the signed 64-bit range still comes back whole.
local huge = VideoPlayer.New()
VideoRig.Clip(huge, -1, 0)
assert(huge.frameCount == -1, "2^64 - 1 as the VM holds an unsigned 64-bit integer")

-- Preparing and seeking.
assert(vp.isPrepared == false)
vp:Prepare()
assert(vp.isPrepared == true and vp.isPlaying == false and vp.frame == -1)
vp.frame = 12
assert(vp.frame == 12 and near(vp.time, 1.2))
vp.time = 2.55
assert(vp.frame == 25)
vp:Stop()
assert(vp.isPrepared == false and vp.time == 0 and vp.frame == -1)
