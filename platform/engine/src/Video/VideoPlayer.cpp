/*
 * Plays a video clip or URL into a render texture or onto a renderer's material. Prepare opens the
 * source; Play adds an update hook that moves the clock on by each frame's delta time and shows
 * the picture due. Settings survive Stop, while the Playback state, with its decoder, hook, time
 * and flags, is thrown away by it. Changing the source therefore stops first, and the next Play
 * prepares again.
 */
#include "Engine/Video/VideoPlayer.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Video/VideoClip.h"
#include "Runtime/Exception.h"
#include "Video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

// Copies the settings only: the copy starts with a fresh Playback and shares neither decoder nor
// hook with the original.
VideoPlayer::VideoPlayer(const VideoPlayer& other) : Behaviour(other), settings_(other.settings_) {}

// A negative hook means that none is registered.
VideoPlayer::~VideoPlayer() {
    if (playback_.hook >= 0)
        PlayerLoop::RemoveHook(playback_.hook);
}

// Stopping drops the decoder of the old source, so it cannot go on supplying pictures for the new
// one. Setting the same source again leaves playback running.
void VideoPlayer::set_source(VideoSource source) {
    if (settings_.source == source)
        return;
    Stop();
    settings_.source = source;
}

// Also switches the source kind to Url, so the early return needs both the kind and the address to
// match.
void VideoPlayer::set_url(std::string url) {
    if (settings_.source == VideoSource::Url && settings_.url == url)
        return;
    Stop();
    settings_.url = std::move(url);
    settings_.source = VideoSource::Url;
}

void VideoPlayer::set_clip(std::shared_ptr<VideoClip> clip) {
    if (settings_.source == VideoSource::VideoClip && settings_.clip == clip)
        return;
    Stop();
    settings_.clip = std::move(clip);
    settings_.source = VideoSource::VideoClip;
}

void VideoPlayer::set_targetTexture(std::shared_ptr<RenderTexture> texture) {
    settings_.targetTexture = std::move(texture);
}

// The render texture wins when set; otherwise this is the texture made by Present, which is null
// until a picture has been put on a material.
std::shared_ptr<Texture> VideoPlayer::get_texture() const {
    if (settings_.targetTexture)
        return settings_.targetTexture;
    return materialTexture_;
}

// Presents directly rather than through ShowFrame, so the picture is drawn again even if the frame
// number is unchanged, and frameReady is not raised. At 25 frames a second, 2.5 seconds gives
// frame 62.
void VideoPlayer::set_time(double seconds) {
    playback_.time = seconds;
    playback_.frame = FrameAtTime();
    Present();
    Seeked();
}

void VideoPlayer::set_frame(int64_t frame) {
    playback_.frame = frame;
    // Without a known rate the frame number is kept but the time cannot follow it.
    if (const double rate = get_frameRate(); rate > 0)
        playback_.time = static_cast<double>(frame) / rate;
    Present();
    Seeked();
}

// Once a file is open, the clip built from it describes the video, so the getters report what was
// found in the file. Before that they use the assigned clip, if it is alive. The pointer is
// borrowed and is valid only while its owner keeps the clip.
const VideoClip* VideoPlayer::SourceClip() const {
    if (playback_.opened)
        return playback_.opened.get();
    return settings_.source == VideoSource::VideoClip && Object::IsAlive(settings_.clip)
               ? settings_.clip.get()
               : nullptr;
}

std::string VideoPlayer::SourcePath() const {
    if (settings_.source == VideoSource::Url) {
        constexpr std::string_view scheme = "file://";
        const std::string& url = settings_.url;
        return url.starts_with(scheme) ? url.substr(scheme.size()) : url;
    }
    return Object::IsAlive(settings_.clip) ? settings_.clip->get_originalPath() : std::string();
}

// Draws the current frame number to the chosen target. Without a decoder, as for a clip with no
// file path, it does nothing while the clock can still run.
void VideoPlayer::Present() {
    if (!playback_.decoder || playback_.frame < 0)
        return;
    // A render texture is written directly at its own size, and the renderer is then left alone.
    if (const auto& target = settings_.targetTexture) {
        playback_.decoder->Decode(playback_.frame, target->get_width(), target->get_height(),
                                  target->WritableSurface());
        return;
    }
    const auto& renderer = settings_.targetRenderer;
    if (!Object::IsAlive(renderer))
        return;
    const auto material = renderer->get_sharedMaterial();
    if (!Object::IsAlive(material))
        return;
    // Prepare sets the decoder and this clip together, so having the first means having the
    // second.
    const VideoClip& clip = *playback_.opened;
    const int width = static_cast<int>(clip.get_width()), height = static_cast<int>(clip.get_height());
    // The texture is kept between frames and replaced only when the picture size changes.
    if (!materialTexture_ || materialTexture_->get_width() != width ||
        materialTexture_->get_height() != height)
        materialTexture_ = std::make_shared<Texture2D>(width, height, false);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // If decoding gives nothing, the texture keeps the previous picture.
    if (playback_.decoder->Decode(playback_.frame, width, height, pixels.data())) {
        materialTexture_->SetPixels32(pixels);
        materialTexture_->Apply(false);
    }
    // The shared material is changed, so other renderers using it show the video too.
    material->SetTexture(settings_.targetProperty, materialTexture_);
}

// A URL counts as soon as it is not empty; whether it opens is found out in Prepare.
bool VideoPlayer::HasSource() const {
    return settings_.source == VideoSource::Url ? !settings_.url.empty() : SourceClip() != nullptr;
}

// This and the getters below give zero when there is no clip to describe.
uint64_t VideoPlayer::get_frameCount() const {
    const VideoClip* clip = SourceClip();
    return clip ? clip->get_frameCount() : 0;
}

float VideoPlayer::get_frameRate() const {
    const VideoClip* clip = SourceClip();
    return clip ? static_cast<float>(clip->get_frameRate()) : 0.0f;
}

double VideoPlayer::get_length() const {
    const VideoClip* clip = SourceClip();
    return clip ? clip->get_length() : 0.0;
}

uint32_t VideoPlayer::get_width() const {
    const VideoClip* clip = SourceClip();
    return clip ? clip->get_width() : 0;
}

uint32_t VideoPlayer::get_height() const {
    const VideoClip* clip = SourceClip();
    return clip ? clip->get_height() : 0;
}

uint32_t VideoPlayer::get_pixelAspectRatioNumerator() const {
    const VideoClip* clip = SourceClip();
    return clip ? clip->get_pixelAspectRatioNumerator() : 0;
}

uint32_t VideoPlayer::get_pixelAspectRatioDenominator() const {
    const VideoClip* clip = SourceClip();
    return clip ? clip->get_pixelAspectRatioDenominator() : 0;
}

uint16_t VideoPlayer::get_audioTrackCount() const {
    const VideoClip* clip = SourceClip();
    // Limited to 65535 before the cast, which would otherwise wrap a larger count round.
    return clip ? static_cast<uint16_t>(std::min<size_t>(clip->AudioTracks().size(), UINT16_MAX)) : 0;
}

void VideoPlayer::set_controlledAudioTrackCount(uint16_t count) {
    if (count > MAX_CONTROLLED_AUDIO_TRACKS)
        throw Runtime::Exception("Cannot control more than " + std::to_string(MAX_CONTROLLED_AUDIO_TRACKS) +
                                     " audio tracks, got " + std::to_string(count) + ".",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    settings_.controlledAudioTrackCount = count;
}

// Opens the source once; later calls return at once until Stop. On failure it raises errorReceived
// and leaves the player unprepared, which callers detect by testing `prepared`.
void VideoPlayer::Prepare() {
    if (playback_.prepared)
        return;
    if (!HasSource()) {
        ReportError(settings_.source == VideoSource::Url ? "The video player has no URL to play."
                                                         : "The video player has no clip to play.");
        return;
    }
    // An empty path skips opening: the player still becomes prepared, with the assigned clip's own
    // length and rate and no decoder.
    if (const std::string path = SourcePath(); !path.empty()) {
        try {
            auto decoder = std::make_shared<VideoDecoder>(path);
            const auto& info = decoder->GetInfo();
            auto opened =
                std::make_shared<VideoClip>(info.frameCount, info.frameRate, info.width, info.height);
            opened->SetPixelAspectRatio(info.pixelAspectRatioNumerator, info.pixelAspectRatioDenominator);
            for (const auto& track : info.audioTracks)
                opened->AddAudioTrack(track);
            opened->set_originalPath(path);
            // Stored only after everything that can throw has succeeded, so a failure leaves no
            // half-open state.
            playback_.decoder = std::move(decoder);
            playback_.opened = std::move(opened);
        } catch (const Runtime::Exception& e) {
            ReportError(e.Message());
            return;
        }
    }
    // Set before the event, so a handler that calls Play does not prepare a second time.
    playback_.prepared = true;
    if (prepareCompleted)
        prepareCompleted->Invoke(Self());
}

// Starts or resumes. A paused player carries on from its time, as Pause keeps the Playback state.
void VideoPlayer::Play() {
    Prepare();
    if (!playback_.prepared || playback_.playing)
        return;
    // A clip that played to its end starts again.
    if (const double length = get_length(); length > 0 && playback_.time >= length)
        playback_.time = 0;
    playback_.playing = true;
    playback_.paused = false;
    // Remembers the engine frame, so that AdvanceFrame skips an update in the same one and the
    // first picture is not passed over.
    playback_.startFrame = Time::get_frameCount();
    StartFrames();
    ShowFrame(FrameAtTime());
    if (started)
        started->Invoke(Self());
}

// Prepares as well, so pausing an unopened player leaves it ready with its source open.
void VideoPlayer::Pause() {
    Prepare();
    if (!playback_.prepared)
        return;
    StopFrames();
    playback_.playing = false;
    playback_.paused = true;
}

void VideoPlayer::Stop() {
    // The hook has to go first, because resetting Playback forgets its number.
    StopFrames();
    playback_ = Playback{};
}

// Pauses, then moves one picture on: from frame 9 at 25 frames a second to frame 10 and time 0.4.
// On the last frame it stays there.
void VideoPlayer::StepForward() {
    Pause();
    if (!playback_.prepared)
        return;
    const double rate = get_frameRate();
    if (rate <= 0)
        return;
    int64_t next = std::max<int64_t>(playback_.frame + 1, 0);
    if (const uint64_t count = get_frameCount(); count > 0)
        next = std::min(next, static_cast<int64_t>(count - 1));
    // The time moves along with the frame, so a later Play continues from the picture shown.
    playback_.time = static_cast<double>(next) / rate;
    ShowFrame(next);
}

// Checks against the fixed size of the settings, not the tracks in the clip, so tracks can be set
// up before a source is opened.
size_t VideoPlayer::CheckControlledTrack(uint16_t trackIndex) {
    if (trackIndex >= MAX_CONTROLLED_AUDIO_TRACKS)
        throw Runtime::Exception("Audio track index " + std::to_string(trackIndex) + " is out of range.",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    return trackIndex;
}

// Asking about a track the clip lacks gives an empty value here, and zero in the two getters
// below, rather than an exception.
std::string VideoPlayer::GetAudioLanguageCode(uint16_t trackIndex) const {
    const VideoClip* clip = SourceClip();
    return clip && trackIndex < clip->AudioTracks().size() ? clip->AudioTracks()[trackIndex].languageCode
                                                           : std::string();
}

uint16_t VideoPlayer::GetAudioChannelCount(uint16_t trackIndex) const {
    const VideoClip* clip = SourceClip();
    return clip && trackIndex < clip->AudioTracks().size() ? clip->AudioTracks()[trackIndex].channelCount : 0;
}

uint32_t VideoPlayer::GetAudioSampleRate(uint16_t trackIndex) const {
    const VideoClip* clip = SourceClip();
    return clip && trackIndex < clip->AudioTracks().size() ? clip->AudioTracks()[trackIndex].sampleRate : 0;
}

void VideoPlayer::EnableAudioTrack(uint16_t trackIndex, bool enabled) {
    settings_.trackEnabled[CheckControlledTrack(trackIndex)] = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(uint16_t trackIndex) const {
    return settings_.trackEnabled[CheckControlledTrack(trackIndex)];
}

float VideoPlayer::GetDirectAudioVolume(uint16_t trackIndex) const {
    return settings_.trackVolume[CheckControlledTrack(trackIndex)];
}

void VideoPlayer::SetDirectAudioVolume(uint16_t trackIndex, float volume) {
    settings_.trackVolume[CheckControlledTrack(trackIndex)] = volume;
}

bool VideoPlayer::GetDirectAudioMute(uint16_t trackIndex) const {
    return settings_.trackMuted[CheckControlledTrack(trackIndex)];
}

void VideoPlayer::SetDirectAudioMute(uint16_t trackIndex, bool mute) {
    settings_.trackMuted[CheckControlledTrack(trackIndex)] = mute;
}

// Points the camera and renderer at their counterparts in the remap; the clip and the render
// texture stay as they are.
void VideoPlayer::RemapReferences(const ObjectRemap& remap) {
    Behaviour::RemapReferences(remap);
    remap.Remap(settings_.targetCamera);
    remap.Remap(settings_.targetRenderer);
}

// Without a source it stays quiet, as Play would report an error.
void VideoPlayer::OnComponentAwake() {
    if (settings_.playOnAwake && HasSource())
        Play();
}

void VideoPlayer::OnComponentDestroy() {
    Stop();
}

std::shared_ptr<VideoPlayer> VideoPlayer::Self() {
    return std::static_pointer_cast<VideoPlayer>(weak_from_this().lock());
}

// Removes an earlier hook first, so a player has at most one. The hook holds only a weak reference
// and so does not keep the player alive.
void VideoPlayer::StartFrames() {
    StopFrames();
    playback_.hook = PlayerLoop::AddHook(PlayerLoop::Phase::Update, [weak = weak_from_this()] {
        if (auto object = weak.lock())
            static_cast<VideoPlayer&>(*object).AdvanceFrame();
    });
}

void VideoPlayer::StopFrames() {
    if (playback_.hook >= 0)
        PlayerLoop::RemoveHook(playback_.hook);
    playback_.hook = -1;
}

// Rounds down, so a picture stays until the next is due: 1.99 seconds at 30 a second is frame 59.
// With a known count, the last frame is the limit.
int64_t VideoPlayer::FrameAtTime() const {
    const double rate = get_frameRate();
    if (rate <= 0)
        return playback_.frame;
    auto frame = static_cast<int64_t>(std::floor(playback_.time * rate));
    if (const uint64_t count = get_frameCount(); count > 0)
        frame = std::min(frame, static_cast<int64_t>(count - 1));
    return std::max<int64_t>(frame, 0);
}

void VideoPlayer::ShowFrame(int64_t frame) {
    // Updates that fall within the same picture stop here, so it is decoded and announced once.
    if (frame == playback_.frame)
        return;
    playback_.frame = frame;
    // Drawn before the event, so a handler finds the new picture in place.
    Present();
    if (settings_.sendFrameReadyEvents && frameReady)
        frameReady->Invoke(Self(), frame);
}

// Before preparation a seek only stores the position and raises no event.
void VideoPlayer::Seeked() {
    if (playback_.prepared && seekCompleted)
        seekCompleted->Invoke(Self());
}

void VideoPlayer::ReportError(const std::string& message) {
    if (errorReceived)
        errorReceived->Invoke(Self(), message);
}

void VideoPlayer::AdvanceFrame() {
    // A player without an owner is not tested for being active; one with an owner stands still
    // while inactive.
    if (!playback_.playing || Time::get_frameCount() == playback_.startFrame)
        return;
    if (GetOwner() && !get_isActiveAndEnabled())
        return;
    // Keeps the player alive to the end of this call, even if a handler drops the last other
    // reference.
    auto self = Self();
    const double delta = Time::get_deltaTime();
    playback_.clock += delta;
    // A negative speed runs backwards and stops at zero.
    playback_.time = std::max(0.0, playback_.time + delta * settings_.playbackSpeed);
    const double length = get_length();
    const bool reachedEnd = length > 0 && playback_.time >= length;
    if (reachedEnd && settings_.isLooping) {
        // The overshoot carries into the new lap: 10.5 seconds of a 10 second clip becomes 0.5.
        playback_.time = std::fmod(playback_.time, length);
        // The frame of the new lap is shown even when it has the number the last one had.
        playback_.frame = -1;
    } else if (reachedEnd) {
        // Held at the length itself, which Play recognises as finished. The picture below is still
        // the last one: 10 seconds at 30 a second gives 300, limited to 299 of 300 frames.
        playback_.time = length;
        playback_.playing = false;
        StopFrames();
    }
    ShowFrame(FrameAtTime());
    // Raised after the picture is shown, on each lap of a looping clip as well as at a final end.
    if (reachedEnd && loopPointReached)
        loopPointReached->Invoke(self);
}

} // namespace Engine
