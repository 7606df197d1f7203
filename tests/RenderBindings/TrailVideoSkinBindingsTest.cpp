#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/BoneWeight.h"
#include "Engine/Mesh.h"
#include "Engine/PlayerLoop.h"
#include "Engine/VideoClip.h"
#include "Engine/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// Clips reach a player only from the engine's assets; this stands in for them, and records the
// notifications the engine raises, which no script entry delivers.
class VideoRig : public Runtime::Object {
    ORRIN_OBJECT_TYPE(VideoRig)
};
int32_t videoRigId = -1;

// Bone weights have no script form; this gives every vertex of a mesh the same two.
class SkinRig : public Runtime::Object {
    ORRIN_OBJECT_TYPE(SkinRig)
};
int32_t skinRigId = -1;
std::vector<std::string> videoEvents;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(VideoRig, "VideoRig", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(SkinRig, "SkinRig", Runtime::Object)

namespace {

class TrailVideoSkinBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        videoEvents.clear();
        Core::Binder::Class<VideoRig>("VideoRig", "Object", videoRigId)
            .StaticFunction("Clip",
                            [](Engine::VideoPlayer& player, int64_t frames, double rate) {
                                auto clip = std::make_shared<Engine::VideoClip>(static_cast<uint64_t>(frames),
                                                                                rate, 64, 32);
                                clip->SetPixelAspectRatio(4, 3);
                                clip->AddAudioTrack({"en", 2, 48000});
                                clip->AddAudioTrack({"fr", 6, 44100});
                                player.set_clip(clip);
                            })
            .StaticFunction("Listen", [](Engine::VideoPlayer& player) { Listen(player); })
            .StaticFunction("Events",
                            [] {
                                std::string all;
                                for (const auto& e : videoEvents)
                                    all += (all.empty() ? "" : " ") + e;
                                videoEvents.clear();
                                return all;
                            })
            .End();
        Core::Binder::Class<SkinRig>("SkinRig", "Object", skinRigId)
            .StaticFunction(
                "Weigh",
                [](Engine::Mesh& mesh, int32_t bone0, float weight0, int32_t bone1, float weight1) {
                    Engine::BoneWeight w;
                    w.boneIndex0 = bone0;
                    w.weight0 = weight0;
                    w.boneIndex1 = bone1;
                    w.weight1 = weight1;
                    mesh.set_boneWeights(
                        std::vector<Engine::BoneWeight>(static_cast<size_t>(mesh.get_vertexCount()), w));
                })
            .End();
    }

    static void Listen(Engine::VideoPlayer& player) {
        using Engine::VideoPlayerEventHandler;
        auto named = [](const char* name) {
            return VideoPlayerEventHandler::Create(
                [name](std::shared_ptr<Engine::VideoPlayer>) { videoEvents.push_back(name); });
        };
        player.prepareCompleted = named("prepared");
        player.started = named("started");
        player.loopPointReached = named("loop");
        player.seekCompleted = named("seek");
        player.errorReceived = Engine::VideoPlayerErrorEventHandler::Create(
            [](std::shared_ptr<Engine::VideoPlayer>, std::string message) {
                videoEvents.push_back("error:" + message);
            });
        player.frameReady = Engine::VideoPlayerFrameReadyEventHandler::Create(
            [](std::shared_ptr<Engine::VideoPlayer>, int64_t frame) {
                videoEvents.push_back("frame" + std::to_string(frame));
            });
    }

    static void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            Engine::PlayerLoop::RunFrame(seconds);
    }
};

TEST_F(TrailVideoSkinBindingsTest, TrailSettingsTakeBackWhatTheyAreGiven) {
    ScriptFile("trail_members");
}

TEST_F(TrailVideoSkinBindingsTest, TrailPositionsAreAddedSetReplacedAndCleared) {
    ScriptFile("trail_positions");
}

TEST_F(TrailVideoSkinBindingsTest, TrailBakeMeshChoosesItsFormByCountAndKind) {
    ScriptFile("trail_bake");
}

TEST_F(TrailVideoSkinBindingsTest, SkinnedRendererHoldsBonesMeshAndWeights) {
    ScriptFile("skinned_members");
}

TEST_F(TrailVideoSkinBindingsTest, SkinnedBakeMeshChoosesItsFormAndCopiesTheSharedMesh) {
    ScriptFile("skinned_bake");
}

TEST_F(TrailVideoSkinBindingsTest, SkinnedBakeMeshAppliesBlendShapesAndBonesAndBoundsFollow) {
    ScriptFile("skinned_skinning");
}

TEST_F(TrailVideoSkinBindingsTest, SkinnedAndTrailRenderersAreRenderersAndComponents) {
    ScriptFile("skinned_renderer_base");
}

TEST_F(TrailVideoSkinBindingsTest, VideoPlayerMembersKeepTheirValuesAndWidths) {
    ScriptFile("video_members");
}

TEST_F(TrailVideoSkinBindingsTest, VideoPlayerTargetsComeBackUnderTheirExactClasses) {
    ScriptFile("video_targets");
}

TEST_F(TrailVideoSkinBindingsTest, VideoPlayerAnswersItsClipsProperties) {
    ScriptFile("video_clip");
}

TEST_F(TrailVideoSkinBindingsTest, PlayingAdvancesTimeWithTheFramesAfterPlay) {
    Script(R"(
        vp = VideoPlayer.New()
        VideoRig.Clip(vp, 30, 10)
        VideoRig.Listen(vp)
        vp:Play()
        assert(vp.isPrepared and vp.isPlaying and not vp.isPaused)
        assert(vp.time == 0 and vp.frame == 0)
        assert(VideoRig.Events() == "prepared started")
    )");
    Frames(2, 0.25f);
    Script(R"(
        assert(near(vp.time, 0.5) and vp.frame == 5 and near(vp.clockTime, 0.5))
        vp.playbackSpeed = 2
    )");
    Frames(1, 0.25f);
    Script(R"(
        assert(near(vp.time, 1.0) and vp.frame == 10 and near(vp.clockTime, 0.75), "twice as fast")
        vp:Pause()
        assert(vp.isPaused and not vp.isPlaying)
    )");
    Frames(3, 0.25f);
    Script(R"(
        assert(near(vp.time, 1.0), "paused")
        vp:StepForward()
        assert(vp.frame == 11 and near(vp.time, 1.1) and vp.isPaused)
        vp.time = 2.0
        assert(vp.frame == 20 and VideoRig.Events() == "seek")
        vp:Stop()
        assert(not vp.isPlaying and not vp.isPaused and not vp.isPrepared and vp.time == 0 and vp.frame == -1)
        assert(vp.clockTime == 0)
    )");
    Frames(2, 0.25f);
    Script("assert(vp.time == 0, 'stopped')");
}

TEST_F(TrailVideoSkinBindingsTest, AClipEndsOrLoopsAtItsLength) {
    Script(R"(
        once = VideoPlayer.New()
        VideoRig.Clip(once, 10, 10)
        VideoRig.Listen(once)
        once:Play()
        VideoRig.Events()
    )");
    Frames(3, 0.3f);
    Frames(2, 0.3f);
    Script(R"(
        assert(not once.isPlaying and not once.isPaused and once.isPrepared)
        assert(near(once.time, 1) and once.frame == 9, "stopped at the end")
        assert(VideoRig.Events() == "loop")
        once.isLooping = true
        once:Play()
        assert(once.isPlaying and once.time == 0, "a clip played to its end starts again")
    )");
    Frames(5, 0.25f);
    Script(R"(
        assert(once.isPlaying and near(once.time, 0.25) and once.frame == 2, "looped")
        assert(VideoRig.Events() == "started loop")
    )");
}

TEST_F(TrailVideoSkinBindingsTest, FrameReadyEventsReachTheEngineOnlyWhenAsked) {
    Script(R"(
        vp = VideoPlayer.New()
        VideoRig.Clip(vp, 100, 10)
        VideoRig.Listen(vp)
        vp:Play()
        VideoRig.Events()
    )");
    Frames(1, 0.1f);
    Script(R"(
        assert(VideoRig.Events() == "")
        vp.sendFrameReadyEvents = true
    )");
    Frames(2, 0.1f);
    Script(
        "assert(VideoRig.Events() == 'frame2 frame3', 'the engine raises them; no script entry sees them')");
}

TEST_F(TrailVideoSkinBindingsTest, AUrlPlaysWithoutEndAndNoSourceDoesNothing) {
    Script(R"(
        vp = VideoPlayer.New()
        VideoRig.Listen(vp)
        vp:Play()
        assert(not vp.isPlaying and not vp.isPrepared)
        assert(VideoRig.Events() == "error:The video player has no clip to play.")
        vp.url = "movies/intro.mp4"
        vp:Play()
        assert(vp.isPlaying and vp.length == 0 and vp.frame == -1)
        VideoRig.Events()
    )");
    Frames(8, 0.25f);
    Script(R"(
        assert(vp.isPlaying and near(vp.time, 2) and vp.frame == -1, "unknown rate and length")
        vp.frame = 8589934597
        assert(vp.frame == 8589934597 and near(vp.time, 2))
        vp.url = "movies/other.mp4"
        assert(not vp.isPlaying and not vp.isPrepared and vp.time == 0, "a new source starts over")
        vp.url = ""
        vp:Prepare()
        assert(VideoRig.Events() == "seek error:The video player has no URL to play.")
    )");
}

TEST_F(TrailVideoSkinBindingsTest, APlayerOnASceneObjectPlaysOnAwakeAndOnlyWhileEnabled) {
    Script(R"(
        go = GameObject("screen")
        go:SetActive(false)
        vp = go:AddComponent(VideoPlayer.__id)
        vp.url = "movies/intro.mp4"
        assert(not vp.isPlaying)
        go:SetActive(true)
        assert(vp.isPlaying, "plays on awake")
        other = GameObject("quiet")
        other:SetActive(false)
        quiet = other:AddComponent(VideoPlayer.__id)
        quiet.url = "movies/intro.mp4"
        quiet.playOnAwake = false
        other:SetActive(true)
        assert(not quiet.isPlaying)
    )");
    Frames(4, 0.25f);
    Script(R"(
        assert(near(vp.time, 1))
        vp.enabled = false
    )");
    Frames(4, 0.25f);
    Script(R"(
        assert(near(vp.time, 1) and vp.isPlaying, "a disabled player holds its time")
        vp.enabled = true
        UObject.DestroyImmediate(go)
        assert(not vp.isPlaying, "destroyed with its object")
    )");
}

} // namespace
