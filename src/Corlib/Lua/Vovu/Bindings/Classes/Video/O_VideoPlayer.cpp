/*
 * Registers the video player with the binder as a child of O_Behaviour, with a factory, one static
 * property, and the instance properties and methods. Each property and method forwards straight to
 * the engine class, so no state is kept here and no argument is checked or changed on the way. The
 * properties cover where the picture goes, the playback position and speed, and facts about the
 * clip; the methods drive playback and handle single audio tracks.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Video/O_VideoPlayer.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Video/VideoPlayer.h"

#include <memory>

namespace Core {

// Holds -1 until Bind passes it to ObjectClass.
int32_t O_VideoPlayer::ID = -1;

// VP is a second name for the same class, used to keep the long list of entries short.
void O_VideoPlayer::Bind() {
    using namespace Binder;
    using Engine::VideoPlayer;
    using VP = VideoPlayer;

    // Several settings come with a flag that tells whether they can be changed: canSetTime for
    // time, canSetPlaybackSpeed for playbackSpeed, canSetSkipOnDrop for skipOnDrop, canStep for
    // StepForward and canSetDirectAudioVolume for SetDirectAudioVolume. The binding does not tie a
    // flag to its setter, so a script that depends on the change should read the flag first.
    // Properties with a getter alone, such as isPlaying, frameCount and length, report state;
    // playback is changed through Play, Pause and Stop. The pixel aspect ratio crosses as two
    // numbers, so 4 and 3 stand for 4:3 without rounding.
    ObjectClass<VideoPlayer>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<VideoPlayer>(); })
        .StaticProperty("controlledAudioTrackMaxCount", Fn<&VP::get_controlledAudioTrackMaxCount>{})
        .Property("url", Fn<&VP::get_url>{}, Fn<&VP::set_url>{})
        .Property("canSetTimeUpdateMode", Fn<&VP::get_canSetTimeUpdateMode>{})
        .Property("targetCamera", Fn<&VP::get_targetCamera>{}, Fn<&VP::set_targetCamera>{})
        .Property("targetTexture", Fn<&VP::get_targetTexture>{}, Fn<&VP::set_targetTexture>{})
        .Property("targetMaterialRenderer", Fn<&VP::get_targetMaterialRenderer>{},
                  Fn<&VP::set_targetMaterialRenderer>{})
        .Property("targetMaterialProperty", Fn<&VP::get_targetMaterialProperty>{},
                  Fn<&VP::set_targetMaterialProperty>{})
        .Property("targetCameraAlpha", Fn<&VP::get_targetCameraAlpha>{}, Fn<&VP::set_targetCameraAlpha>{})
        .Property("texture", Fn<&VP::get_texture>{})
        .Property("isPrepared", Fn<&VP::get_isPrepared>{})
        .Property("waitForFirstFrame", Fn<&VP::get_waitForFirstFrame>{}, Fn<&VP::set_waitForFirstFrame>{})
        .Property("playOnAwake", Fn<&VP::get_playOnAwake>{}, Fn<&VP::set_playOnAwake>{})
        .Property("isPlaying", Fn<&VP::get_isPlaying>{})
        .Property("isPaused", Fn<&VP::get_isPaused>{})
        .Property("canSetTime", Fn<&VP::get_canSetTime>{})
        .Property("time", Fn<&VP::get_time>{}, Fn<&VP::set_time>{})
        .Property("frame", Fn<&VP::get_frame>{}, Fn<&VP::set_frame>{})
        .Property("clockTime", Fn<&VP::get_clockTime>{})
        .Property("canStep", Fn<&VP::get_canStep>{})
        .Property("canSetPlaybackSpeed", Fn<&VP::get_canSetPlaybackSpeed>{})
        .Property("playbackSpeed", Fn<&VP::get_playbackSpeed>{}, Fn<&VP::set_playbackSpeed>{})
        .Property("isLooping", Fn<&VP::get_isLooping>{}, Fn<&VP::set_isLooping>{})
        .Property("externalReferenceTime", Fn<&VP::get_externalReferenceTime>{},
                  Fn<&VP::set_externalReferenceTime>{})
        .Property("canSetSkipOnDrop", Fn<&VP::get_canSetSkipOnDrop>{})
        .Property("skipOnDrop", Fn<&VP::get_skipOnDrop>{}, Fn<&VP::set_skipOnDrop>{})
        .Property("frameCount", Fn<&VP::get_frameCount>{})
        .Property("frameRate", Fn<&VP::get_frameRate>{})
        .Property("length", Fn<&VP::get_length>{})
        .Property("width", Fn<&VP::get_width>{})
        .Property("height", Fn<&VP::get_height>{})
        .Property("pixelAspectRatioNumerator", Fn<&VP::get_pixelAspectRatioNumerator>{})
        .Property("pixelAspectRatioDenominator", Fn<&VP::get_pixelAspectRatioDenominator>{})
        .Property("audioTrackCount", Fn<&VP::get_audioTrackCount>{})
        .Property("controlledAudioTrackCount", Fn<&VP::get_controlledAudioTrackCount>{},
                  Fn<&VP::set_controlledAudioTrackCount>{})
        .Property("canSetDirectAudioVolume", Fn<&VP::get_canSetDirectAudioVolume>{})
        .Property("sendFrameReadyEvents", Fn<&VP::get_sendFrameReadyEvents>{},
                  Fn<&VP::set_sendFrameReadyEvents>{})
        .Method("Prepare", Fn<&VP::Prepare>{})
        .Method("Play", Fn<&VP::Play>{})
        .Method("Pause", Fn<&VP::Pause>{})
        .Method("Stop", Fn<&VP::Stop>{})
        .Method("StepForward", Fn<&VP::StepForward>{})
        .Method("GetAudioLanguageCode", Fn<&VP::GetAudioLanguageCode>{})
        .Method("GetAudioChannelCount", Fn<&VP::GetAudioChannelCount>{})
        .Method("GetAudioSampleRate", Fn<&VP::GetAudioSampleRate>{})
        .Method("EnableAudioTrack", Fn<&VP::EnableAudioTrack>{})
        .Method("IsAudioTrackEnabled", Fn<&VP::IsAudioTrackEnabled>{})
        .Method("GetDirectAudioVolume", Fn<&VP::GetDirectAudioVolume>{})
        .Method("SetDirectAudioVolume", Fn<&VP::SetDirectAudioVolume>{})
        .Method("GetDirectAudioMute", Fn<&VP::GetDirectAudioMute>{})
        .Method("SetDirectAudioMute", Fn<&VP::SetDirectAudioMute>{})
        .End();
}

} // namespace Core
