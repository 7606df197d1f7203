#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Runtime/Callback.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Camera;
class Renderer;
class RenderTexture;
class Texture;
class Texture2D;
class VideoClip;
class VideoDecoder;
class VideoPlayer;

// What a player plays: a clip asset, or the file or stream at its URL.
enum class VideoSource { VideoClip = 0, Url = 1 };

// The player's notifications, each with the player.
using VideoPlayerEventHandler =
    Runtime::Callback<"VideoPlayer_EventHandler", void(std::shared_ptr<VideoPlayer>)>;
using VideoPlayerErrorEventHandler =
    Runtime::Callback<"VideoPlayer_ErrorEventHandler", void(std::shared_ptr<VideoPlayer>, std::string)>;
using VideoPlayerFrameReadyEventHandler =
    Runtime::Callback<"VideoPlayer_FrameReadyEventHandler", void(std::shared_ptr<VideoPlayer>, int64_t)>;
using VideoPlayerTimeEventHandler =
    Runtime::Callback<"VideoPlayer_TimeEventHandler", void(std::shared_ptr<VideoPlayer>, double)>;

// Plays a video onto a camera, a render texture or a renderer's material. Preparing opens the file at the
// URL (a path, or a "file://" URL), or the file of a clip that names one, with FFmpeg: it gives the frame
// count, rate, size and audio tracks, and a missing or unreadable file is reported to errorReceived and
// leaves the player unprepared. A clip that names no file gives its own description and no pictures.
// Playing advances the time with the engine's frames (game time, times the playback speed), from the first
// frame after Play; each frame shown is decoded into the target render texture, or else into a texture the
// player sets on the target renderer's material under the target property. At the end the player loops or
// stops there.
//
// A player on a scene object plays while the object is active and the player enabled; one on no scene
// object plays whenever it is playing. A clone copies the settings, not the playback or the listeners.
class VideoPlayer : public Behaviour {
    ORRIN_OBJECT_TYPE(VideoPlayer)

public:
    static constexpr uint16_t MAX_CONTROLLED_AUDIO_TRACKS = 64;

    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    static uint16_t get_controlledAudioTrackMaxCount() { return MAX_CONTROLLED_AUDIO_TRACKS; }

    VideoSource get_source() const { return settings_.source; }
    void set_source(VideoSource source);
    // Setting the URL makes it the source; setting a clip makes the clip the source.
    const std::string& get_url() const { return settings_.url; }
    void set_url(std::string url);
    const std::shared_ptr<VideoClip>& get_clip() const { return settings_.clip; }
    void set_clip(std::shared_ptr<VideoClip> clip);

    bool get_canSetTimeUpdateMode() const { return true; }
    const std::shared_ptr<Camera>& get_targetCamera() const { return settings_.targetCamera; }
    void set_targetCamera(std::shared_ptr<Camera> camera) { settings_.targetCamera = std::move(camera); }
    const std::shared_ptr<RenderTexture>& get_targetTexture() const { return settings_.targetTexture; }
    void set_targetTexture(std::shared_ptr<RenderTexture> texture);
    const std::shared_ptr<Renderer>& get_targetMaterialRenderer() const { return settings_.targetRenderer; }
    void set_targetMaterialRenderer(std::shared_ptr<Renderer> renderer) {
        settings_.targetRenderer = std::move(renderer);
    }
    const std::string& get_targetMaterialProperty() const { return settings_.targetProperty; }
    void set_targetMaterialProperty(std::string name) { settings_.targetProperty = std::move(name); }
    float get_targetCameraAlpha() const { return settings_.targetCameraAlpha; }
    void set_targetCameraAlpha(float alpha) { settings_.targetCameraAlpha = alpha; }
    // The texture the frames land in: the target render texture, else the one set on the target material,
    // or null.
    std::shared_ptr<Texture> get_texture() const;

    bool get_isPrepared() const { return playback_.prepared; }
    bool get_waitForFirstFrame() const { return settings_.waitForFirstFrame; }
    void set_waitForFirstFrame(bool value) { settings_.waitForFirstFrame = value; }
    bool get_playOnAwake() const { return settings_.playOnAwake; }
    void set_playOnAwake(bool value) { settings_.playOnAwake = value; }
    bool get_isPlaying() const { return playback_.playing; }
    bool get_isPaused() const { return playback_.paused; }

    bool get_canSetTime() const { return true; }
    // Seconds from the start, kept exactly as set; setting it moves the frame to the one shown then.
    double get_time() const { return playback_.time; }
    void set_time(double seconds);
    // -1 before the first frame; setting it moves the time to that frame's start.
    int64_t get_frame() const { return playback_.frame; }
    void set_frame(int64_t frame);
    // The seconds of frames the player has played through since it last stopped, whatever the speed.
    double get_clockTime() const { return playback_.clock; }
    bool get_canStep() const { return true; }
    bool get_canSetPlaybackSpeed() const { return true; }
    float get_playbackSpeed() const { return settings_.playbackSpeed; }
    void set_playbackSpeed(float speed) { settings_.playbackSpeed = speed; }
    bool get_isLooping() const { return settings_.isLooping; }
    void set_isLooping(bool value) { settings_.isLooping = value; }
    double get_externalReferenceTime() const { return settings_.externalReferenceTime; }
    void set_externalReferenceTime(double seconds) { settings_.externalReferenceTime = seconds; }
    bool get_canSetSkipOnDrop() const { return true; }
    bool get_skipOnDrop() const { return settings_.skipOnDrop; }
    void set_skipOnDrop(bool value) { settings_.skipOnDrop = value; }

    uint64_t get_frameCount() const;
    float get_frameRate() const;
    double get_length() const;
    uint32_t get_width() const;
    uint32_t get_height() const;
    uint32_t get_pixelAspectRatioNumerator() const;
    uint32_t get_pixelAspectRatioDenominator() const;

    uint16_t get_audioTrackCount() const;
    uint16_t get_controlledAudioTrackCount() const { return settings_.controlledAudioTrackCount; }
    // More than MAX_CONTROLLED_AUDIO_TRACKS is refused with an argument failure.
    void set_controlledAudioTrackCount(uint16_t count);
    bool get_canSetDirectAudioVolume() const { return true; }
    bool get_sendFrameReadyEvents() const { return settings_.sendFrameReadyEvents; }
    void set_sendFrameReadyEvents(bool value) { settings_.sendFrameReadyEvents = value; }

    // Prepare, Play, Pause and StepForward prepare the source first; with no source (no clip, or an
    // empty URL) they report an error to errorReceived and do nothing else.
    void Prepare();
    void Play();
    void Pause();
    // Back to the start and unprepared.
    void Stop();
    // Pauses and shows the next frame.
    void StepForward();

    // The source's tracks: an index past them gives "", 0 channels and 0 Hz.
    std::string GetAudioLanguageCode(uint16_t trackIndex) const;
    uint16_t GetAudioChannelCount(uint16_t trackIndex) const;
    uint32_t GetAudioSampleRate(uint16_t trackIndex) const;
    // Per controlled track; an index from MAX_CONTROLLED_AUDIO_TRACKS on is refused with an argument
    // failure. Tracks are enabled, at volume 1 and not muted until set.
    void EnableAudioTrack(uint16_t trackIndex, bool enabled);
    bool IsAudioTrackEnabled(uint16_t trackIndex) const;
    float GetDirectAudioVolume(uint16_t trackIndex) const;
    void SetDirectAudioVolume(uint16_t trackIndex, float volume);
    bool GetDirectAudioMute(uint16_t trackIndex) const;
    void SetDirectAudioMute(uint16_t trackIndex, bool mute);

    VideoPlayerEventHandler::Ptr prepareCompleted;
    VideoPlayerEventHandler::Ptr started;
    VideoPlayerEventHandler::Ptr loopPointReached;
    VideoPlayerEventHandler::Ptr seekCompleted;
    // Never raised: the headless engine drops no frames and follows no external clock.
    VideoPlayerEventHandler::Ptr frameDropped;
    VideoPlayerTimeEventHandler::Ptr clockResyncOccurred;
    VideoPlayerErrorEventHandler::Ptr errorReceived;
    // Raised for each new frame while sendFrameReadyEvents is set.
    VideoPlayerFrameReadyEventHandler::Ptr frameReady;

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnComponentAwake() override;
    void OnComponentDestroy() override;

private:
    struct Settings {
        VideoSource source = VideoSource::VideoClip;
        std::string url;
        std::shared_ptr<VideoClip> clip;
        std::shared_ptr<Camera> targetCamera;
        std::shared_ptr<RenderTexture> targetTexture;
        std::shared_ptr<Renderer> targetRenderer;
        std::string targetProperty = "_MainTex";
        float targetCameraAlpha = 1.0f;
        bool waitForFirstFrame = true;
        bool playOnAwake = true;
        float playbackSpeed = 1.0f;
        bool isLooping = false;
        double externalReferenceTime = 0;
        bool skipOnDrop = true;
        uint16_t controlledAudioTrackCount = 1;
        bool sendFrameReadyEvents = false;
        std::array<bool, MAX_CONTROLLED_AUDIO_TRACKS> trackEnabled = Filled(true);
        std::array<bool, MAX_CONTROLLED_AUDIO_TRACKS> trackMuted = Filled(false);
        std::array<float, MAX_CONTROLLED_AUDIO_TRACKS> trackVolume = Filled(1.0f);
    };
    struct Playback {
        std::shared_ptr<VideoDecoder> decoder;
        // The opened file's description, which the source's properties come from while it is open.
        std::shared_ptr<VideoClip> opened;
        bool prepared = false;
        bool playing = false;
        bool paused = false;
        double time = 0;
        int64_t frame = -1;
        double clock = 0;
        int startFrame = 0; // the engine frame in which Play was called, which does not advance
        int hook = -1;
    };

    template <class T> static constexpr std::array<T, MAX_CONTROLLED_AUDIO_TRACKS> Filled(T value) {
        std::array<T, MAX_CONTROLLED_AUDIO_TRACKS> a{};
        a.fill(value);
        return a;
    }
    static size_t CheckControlledTrack(uint16_t trackIndex);
    const VideoClip* SourceClip() const;
    bool HasSource() const;
    std::shared_ptr<VideoPlayer> Self();
    void StartFrames();
    void StopFrames();
    void AdvanceFrame();
    // The frame shown at the current time, from a known rate; else the frame as it is.
    int64_t FrameAtTime() const;
    void ShowFrame(int64_t frame);
    // Decodes the current frame into the target.
    void Present();
    // The file the source names: the URL's path, or the clip's file; empty for none.
    std::string SourcePath() const;
    void Seeked();
    void ReportError(const std::string& message);

    Settings settings_;
    Playback playback_;
    std::shared_ptr<Texture2D> materialTexture_;
};

} // namespace Engine
