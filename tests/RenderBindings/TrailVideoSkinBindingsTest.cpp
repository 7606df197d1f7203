/*
 * Exercises the script side of trail renderers, skinned renderers and video players, with the
 * video tests also driving the engine's frame loop. Two helper classes registered in SetUp give
 * scripts what they otherwise lack: clips, video files, expected colours, recorded events and bone
 * weights. A typical video test alternates short scripts with calls to Frames, and script globals
 * such as vp carry the player from one script to the next. Engine notifications collect in
 * videoEvents, which a script drains through VideoRig.Events, so each comparison covers only what
 * happened since the previous one.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Rendering/BoneWeight.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Video/VideoClip.h"
#include "Engine/Video/VideoPlayer.h"

#include "TempDirectory.h"
#include "TestVideo.h"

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
// Shared by the handlers that Listen installs and by VideoRig.Events. It outlives a single test,
// which is why SetUp clears it.
std::vector<std::string> videoEvents;
// Where the tests' video files are made.
std::unique_ptr<TempDirectory> videoFiles;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(VideoRig, "VideoRig", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(SkinRig, "SkinRig", Runtime::Object)

namespace {

class TrailVideoSkinBindingsTest : public BindingFixture {
protected:
    // The base set-up comes first and the helper classes are added after it. Their functions reach
    // the test's directory through the file-level videoFiles, so that has to be created before a
    // script calls Path, Write, WriteSilent or Garbage.
    void SetUp() override {
        BindingFixture::SetUp();
        videoEvents.clear();
        videoFiles = std::make_unique<TempDirectory>();
        Core::Binder::Class<VideoRig>("VideoRig", "Object", videoRigId)
            .StaticFunction("Path", [](std::string name) { return *videoFiles / name; })
            .StaticFunction("Write",
                            [](std::string name, int32_t width, int32_t height, int32_t frames, int32_t fps) {
                                const std::string path = *videoFiles / name;
                                // Writes two audio tracks, one stereo and one mono, which a later
                                // test expects back as an audioTrackCount of 2. WriteSilent passes
                                // no tracks at all.
                                TestVideo::Write(path, width, height, frames, fps,
                                                 {{"eng", 2, 48000}, {"fre", 1, 22050}});
                                return path;
                            })
            .StaticFunction("WriteSilent",
                            [](std::string name, int32_t width, int32_t height, int32_t frames, int32_t fps) {
                                const std::string path = *videoFiles / name;
                                TestVideo::Write(path, width, height, frames, fps);
                                return path;
                            })
            .StaticFunction("ClipOf",
                            [](Engine::VideoPlayer& player, std::string path) {
                                // The clip describes itself as a single frame of 2 by 2, unlike
                                // the file it names. A test can therefore tell whether the player
                                // is answering from the clip or from the opened file.
                                auto clip = std::make_shared<Engine::VideoClip>(1, 1.0, 2, 2);
                                clip->set_originalPath(path);
                                player.set_clip(clip);
                            })
            .StaticFunction("Garbage",
                            [](std::string name) {
                                // The file exists and can be opened, but 4096 equal bytes are no
                                // video, so this reaches a different failure from that of a
                                // missing file.
                                videoFiles->Write(name, std::string(4096, '\x5a'));
                                return *videoFiles / name;
                            })
            // The colour frame k of a test video has at column x and row y from the bottom.
            .StaticFunction("Expected",
                            [](int32_t frame, int32_t x, int32_t y, int32_t height) {
                                // Texture rows count from the bottom and the test video's rows
                                // from the top, hence the flip: with a height of 8, y = 0 asks for
                                // row 7. Alpha is fixed at 255, so the decoded pixels must be
                                // opaque to match.
                                const auto c = TestVideo::Pixel(frame, x, height - 1 - y, height);
                                return Engine::Color32(c.r, c.g, c.b, 255);
                            })
            .StaticFunction("Clip",
                            [](Engine::VideoPlayer& player, int64_t frames, double rate) {
                                // No original path is set here, so playback runs on the clip's
                                // described length alone: 30 frames at a rate of 10 last 3
                                // seconds. The cast expects a count that is not negative, since a
                                // negative one would wrap to a huge length.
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
                                // Joins the events in the order they were raised, separated by
                                // single spaces, so a script can compare the whole sequence with
                                // one string. Clearing afterwards makes each call report only
                                // newer events; no events give an empty string.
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
                    // Only the first two influences are set here; the others keep the defaults of
                    // BoneWeight.
                    Engine::BoneWeight w;
                    w.boneIndex0 = bone0;
                    w.weight0 = weight0;
                    w.boneIndex1 = bone1;
                    w.weight1 = weight1;
                    // One weight is needed per vertex, so the mesh must have its vertices before
                    // Weigh is called. Vertices added later are not covered.
                    mesh.set_boneWeights(
                        std::vector<Engine::BoneWeight>(static_cast<size_t>(mesh.get_vertexCount()), w));
                })
            .End();
    }

    // The directory is removed last, so the video files stay in place while the base fixture tears
    // down.
    void TearDown() override {
        BindingFixture::TearDown();
        videoFiles.reset();
    }

    // Puts a recording handler on six of the player's events. The handlers write to the file-level
    // list and hold no reference to the player, so they do not keep it alive.
    static void Listen(Engine::VideoPlayer& player) {
        using Engine::VideoPlayerEventHandler;
        // The handler keeps only the pointer to the name. That is enough because the names passed
        // below are string literals, which last as long as the program.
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

    // Runs the whole player loop count times, each frame advancing by the given seconds. A count
    // of 0 runs nothing, which the decoding test uses to check effects that must appear without a
    // frame.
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
    // The clip lasts 3 seconds at 10 frames per second. Play prepares the player itself, hence
    // both events at once, and time still reads 0 because no frame has run.
    Script(R"(
        vp = VideoPlayer.New()
        VideoRig.Clip(vp, 30, 10)
        VideoRig.Listen(vp)
        vp:Play()
        assert(vp.isPrepared and vp.isPlaying and not vp.isPaused)
        assert(vp.time == 0 and vp.frame == 0)
        assert(VideoRig.Events() == "prepared started")
    )");
    // Two frames of 0.25 give a time of 0.5 and frame 5.
    Frames(2, 0.25f);
    Script(R"(
        assert(near(vp.time, 0.5) and vp.frame == 5 and near(vp.clockTime, 0.5))
        vp.playbackSpeed = 2
    )");
    // At double speed 0.25 seconds move the time by 0.5, from 0.5 to 1.0. clockTime ignores the
    // speed and only goes from 0.5 to 0.75.
    Frames(1, 0.25f);
    Script(R"(
        assert(near(vp.time, 1.0) and vp.frame == 10 and near(vp.clockTime, 0.75), "twice as fast")
        vp:Pause()
        assert(vp.isPaused and not vp.isPlaying)
    )");
    Frames(3, 0.25f);
    // One step moves from frame 10 to 11, so the time becomes 1.1 and the player stays paused.
    // Setting the time to 2.0 gives frame 20 and the only event since Play, which shows that
    // pausing and stepping raise none. After Stop the frame is -1, not 0.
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
    // Three frames reach 0.9 of the clip's 1 second; the fourth would reach 1.2 and ends it, and
    // the fifth must change nothing. The time is held at 1 and the frame at 9, the last valid
    // index, with a single loop event although looping is off.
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
    // Starting again from 0, five frames add up to 1.25, which wraps to 0.25 and so to frame 2.
    // The player was still prepared, so Play raises started without another prepared.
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
    // This advances to frame 1 with the switch off, so nothing is recorded. The next two frames,
    // with it on, report 2 and 3, and frame 1 is not reported afterwards.
    Frames(1, 0.1f);
    Script(R"(
        assert(VideoRig.Events() == "")
        vp.sendFrameReadyEvents = true
    )");
    Frames(2, 0.1f);
    Script(
        "assert(VideoRig.Events() == 'frame2 frame3', 'the engine raises them; no script entry sees them')");
}

TEST_F(TrailVideoSkinBindingsTest, AMissingOrUnreadableFileIsAnErrorAndAFilePlaysToItsEnd) {
    Script(R"(
        vp = VideoPlayer.New()
        VideoRig.Listen(vp)
        vp:Play()
        assert(not vp.isPlaying and not vp.isPrepared)
        assert(VideoRig.Events() == "error:The video player has no clip to play.")
        local missing = VideoRig.Path("missing.mkv")
        vp.url = missing
        vp:Play()
        assert(not vp.isPlaying and not vp.isPrepared and vp.frameCount == 0)
        local e = VideoRig.Events()
        assert(e:find("error:Cannot play the video '" .. missing .. "': the file cannot be opened", 1, true), e)
        vp.url = VideoRig.Garbage("broken.mkv")
        vp:Prepare()
        assert(not vp.isPrepared)
        e = VideoRig.Events()
        assert(e:find("error:Cannot play the video '", 1, true) and not e:find("prepared"), e)
        vp.url = "file://" .. VideoRig.WriteSilent("clip.mkv", 16, 8, 10, 10)
        vp:Play()
        assert(vp.isPlaying and near(vp.length, 1) and vp.frame == 0, tostring(vp.length) .. " " .. tostring(vp.frame))
        e = VideoRig.Events()
        assert(e == "prepared started", e)
    )");
    // Eight frames of 0.25 make 2 seconds, twice the length of the file, so the player must have
    // stopped at its end.
    Frames(8, 0.25f);
    // 8589934597 is 2 to the power of 33 plus 5, so a binding that cut it to 32 bits would return
    // 5. At 10 frames per second it corresponds to 858993459.7 seconds, and it is not limited to
    // the file's ten frames. Assigning a new url resets the time without raising an event: the
    // final string holds only the seek from setting the frame and the error from preparing with an
    // empty url.
    Script(R"(
        assert(not vp.isPlaying and near(vp.time, 1) and vp.frame == 9, "stopped at the end " .. vp.time .. " " .. vp.frame)
        VideoRig.Events()
        vp.frame = 8589934597
        assert(vp.frame == 8589934597 and near(vp.time, 858993459.7))
        vp.url = VideoRig.Path("other.mkv")
        assert(not vp.isPlaying and not vp.isPrepared and vp.time == 0, "a new source starts over")
        vp.url = ""
        vp:Prepare()
        assert(VideoRig.Events() == "seek error:The video player has no URL to play.")
    )");
}

TEST_F(TrailVideoSkinBindingsTest, PreparingAFileReadsItsDescription) {
    ScriptFile("video_file");
}

TEST_F(TrailVideoSkinBindingsTest, AClipThatNamesAFileIsDescribedByTheFile) {
    // Before Prepare the answers come from the clip's own description; while prepared they come
    // from the file, where 6 frames at 12 per second last 0.5 seconds. Stop returns to the clip's
    // figures.
    Script(R"(
        local vp = VideoPlayer.New()
        VideoRig.ClipOf(vp, VideoRig.Write("clip.mkv", 24, 12, 6, 12))
        assert(vp.frameCount == 1 and vp.width == 2, "the clip's own description before preparing")
        vp:Prepare()
        assert(vp.isPrepared and vp.frameCount == 6 and vp.width == 24 and vp.height == 12)
        assert(near(vp.frameRate, 12) and near(vp.length, 0.5) and vp.audioTrackCount == 2)
        vp:Stop()
        assert(vp.frameCount == 1, "stopped, the file is closed")
    )");
}

TEST_F(TrailVideoSkinBindingsTest, FramesAreDecodedIntoTheTargetAtThePlayersTime) {
    // The shows function makes the target active, copies it into a readable texture and compares
    // four points with the colours the test video has for that frame. It is a global, as are rt
    // and vp, because the steps below call it from later scripts. GetPixels32 is indexed from 0,
    // row by row, hence y * 16 + x.
    Script(R"(
        rt = RenderTexture.New(16, 8, 0)
        vp = VideoPlayer.New()
        vp.url = VideoRig.Write("frames.mkv", 16, 8, 20, 10)
        vp.targetTexture = rt
        function shows(frame, label)
            RenderTexture.active = rt
            local t = Texture2D.New(16, 8)
            t:ReadPixels(Rect(0, 0, 16, 8), 0, 0)
            RenderTexture.active = nil
            local pixels = t:GetPixels32()
            for _, at in ipairs({{0, 0}, {15, 0}, {3, 5}, {15, 7}}) do
                local x, y = at[1], at[2]
                local got, want = pixels[y * 16 + x], VideoRig.Expected(frame, x, y, 8)
                assert(got == want, label .. ": frame " .. frame .. " at " .. x .. "," .. y .. " is " .. tostring(got))
            end
        end
        vp:Play()
        shows(0, "the first frame on Play")
    )");
    // One step runs the script in before, then the given number of loop frames, then the script in
    // check.
    struct Step {
        int frames;
        float deltaTime;
        const char* before;
        const char* check;
    };
    // The steps build on each other, so their order matters. A time of 1.25 falls inside frame 12;
    // from 0.4, two frames of 0.1 at double speed reach 0.8, which is frame 8; from 1.9, two more
    // pass the end at 2.0 and wrap to 0.1, which is frame 1. Steps with 0 frames require the new
    // picture in the target straight after the seek, the step or Play.
    const Step steps[] = {
        {3, 0.1f, "", "assert(vp.frame == 3) shows(3, 'played on')"},
        {0, 0, "vp.time = 1.25", "assert(vp.frame == 12) shows(12, 'seeking by time')"},
        {0, 0, "vp.frame = 4", "assert(near(vp.time, 0.4)) shows(4, 'seeking back by frame')"},
        {2, 0.1f, "vp.playbackSpeed = 2", "assert(vp.frame == 8) shows(8, 'at twice the speed')"},
        {0, 0, "vp.playbackSpeed = 1 vp:StepForward()", "assert(vp.isPaused) shows(9, 'a step')"},
        {0, 0, "vp.isLooping = true vp.time = 1.9 vp:Play()", "shows(19, 'the last frame')"},
        {2, 0.1f, "", "assert(vp.isPlaying and vp.frame == 1) shows(1, 'looped to the start')"},
    };
    for (const Step& step : steps) {
        Script(step.before);
        Frames(step.frames, step.deltaTime);
        Script(step.check);
    }
}

TEST_F(TrailVideoSkinBindingsTest, WithoutATargetTextureFramesLandOnTheRenderersMaterial) {
    // With no target texture, the decoded picture is the player's own texture, and the renderer's
    // shared material must show that same object. Switching playOnAwake off leaves the player to
    // be driven by Prepare and the frame setting alone.
    Script(R"(
        local go = GameObject("screen")
        local r = go:AddComponent(MeshRenderer.__id)
        local m = Material(Shader.Find("Unlit/Texture"))
        r.sharedMaterial = m
        vp = go:AddComponent(VideoPlayer.__id)
        vp.playOnAwake = false
        vp.url = VideoRig.Write("screen.mkv", 8, 4, 5, 10)
        vp.targetMaterialRenderer = r
        vp.frame = 2
        vp:Prepare()
        vp.frame = 2
        local t = m.mainTexture
        assert(t ~= nil and t == vp.texture and t.width == 8 and t.height == 4)
        local pixels = t:GetPixels32()
        for _, at in ipairs({{0, 0}, {7, 3}, {2, 1}}) do
            local x, y = at[1], at[2]
            assert(pixels[y * 8 + x] == VideoRig.Expected(2, x, y, 4), "frame 2 at " .. x .. "," .. y)
        end
    )");
}

TEST_F(TrailVideoSkinBindingsTest, APlayerOnASceneObjectPlaysOnAwakeAndOnlyWhileEnabled) {
    // The objects are inactive while the players are set up, so the url and playOnAwake are in
    // place when activation decides whether to play.
    Script(R"(
        go = GameObject("screen")
        go:SetActive(false)
        vp = go:AddComponent(VideoPlayer.__id)
        vp.url = VideoRig.WriteSilent("intro.mkv", 16, 8, 40, 10)
        assert(not vp.isPlaying)
        go:SetActive(true)
        assert(vp.isPlaying, "plays on awake")
        other = GameObject("quiet")
        other:SetActive(false)
        quiet = other:AddComponent(VideoPlayer.__id)
        quiet.url = vp.url
        quiet.playOnAwake = false
        other:SetActive(true)
        assert(not quiet.isPlaying)
    )");
    // Four frames of 0.25 bring the time to 1 of the file's 4 seconds. The same four frames run
    // again while the player is disabled and must not move it, though isPlaying stays true.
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
