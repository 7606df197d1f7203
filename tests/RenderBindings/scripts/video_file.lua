-- Preparing a file reads its description: size, rate, frames, length, pixel aspect and audio tracks, as the
-- test's own writer made them.
local cases = {
    -- writer, width, height, frames, rate, tracks {language, channels, rate}
    {VideoRig.Write, 64, 32, 10, 10, {{"eng", 2, 48000}, {"fre", 1, 22050}}},
    {VideoRig.WriteSilent, 48, 48, 25, 25, {}},
    {VideoRig.WriteSilent, 20, 10, 7, 30, {}},
}
for i, c in ipairs(cases) do
    local write, width, height, frames, rate, tracks = table.unpack(c)
    local vp = VideoPlayer.New()
    VideoRig.Listen(vp)
    vp.url = write("described" .. i .. ".mkv", width, height, frames, rate)
    assert(vp.frameCount == 0 and vp.width == 0, "nothing is known before preparing")
    vp:Prepare()
    local label = "case " .. i
    assert(vp.isPrepared and VideoRig.Events() == "prepared", label)
    assert(vp.width == width and vp.height == height, label .. ": size")
    assert(math.type(vp.frameCount) == "integer" and vp.frameCount == frames, label .. ": frames " .. vp.frameCount)
    assert(near(vp.frameRate, rate, 1e-4), label .. ": rate")
    assert(near(vp.length, frames / rate, 1e-9), label .. ": length")
    assert(vp.pixelAspectRatioNumerator == 1 and vp.pixelAspectRatioDenominator == 1, label .. ": square pixels")
    assert(vp.audioTrackCount == #tracks, label .. ": tracks")
    for k, t in ipairs(tracks) do
        assert(vp:GetAudioLanguageCode(k - 1) == t[1], label .. ": language")
        assert(vp:GetAudioChannelCount(k - 1) == t[2] and vp:GetAudioSampleRate(k - 1) == t[3], label .. ": audio")
    end
    assert(vp:GetAudioLanguageCode(#tracks) == "" and vp:GetAudioChannelCount(#tracks) == 0)
end
