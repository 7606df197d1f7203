// Skinning and video: SkinnedMeshRenderer.BakeMesh of a 10,000-vertex mesh with 30 bones and 4 blend
// shapes against a plain loop doing the same blend shapes and linear-blend skinning over bare arrays; and a
// 640 x 360 video played frame by frame into a render texture through the frame loop against decoding the
// same file with libavcodec and converting each picture to RGBA with libswscale directly. After the table
// it prints the cost per vertex and the frames per second with their ratios.

#include "BestRunReporter.h"
#include "TempDirectory.h"
#include "TestVideo.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Video/VideoPlayer.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Engine;

// MakeRig has the 100 x 100 grid written out in its loops, so this number cannot change without
// them.
constexpr int VERTICES = 10'000;
constexpr int BONES = 30;
constexpr int SHAPES = 4;
// Blend shape weights in percent. The renderer takes them as they are; the plain loop divides them
// by 100.
constexpr float SHAPE_WEIGHTS[SHAPES] = {25, 50, 75, 100};

struct Rig {
    std::shared_ptr<GameObject> body;
    std::vector<std::shared_ptr<GameObject>> bones;
    std::shared_ptr<Mesh> mesh;
    // Not owned: it points at the component on body and is valid only as long as body keeps that
    // component.
    SkinnedMeshRenderer* skin = nullptr;
    // The same data as bare arrays, for the plain loop.
    std::vector<Vector3> vertices, normals;
    // Indexed by shape, then by vertex.
    std::vector<std::vector<Vector3>> deltas;
    std::vector<BoneWeight> weights;
    std::vector<Matrix4x4> bindposes;
};

// A 100 x 100 grid of vertices, each weighted to four of 30 bones placed along a line and turned a little,
// with four blend shapes that each move every vertex.
Rig MakeRig() {
    Rig rig;
    // With a fixed seed both skinning benchmarks get the same rig and so do the same work.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_int_distribution<int> bone(0, BONES - 1);
    for (int i = 0; i < VERTICES; ++i) {
        // Vertex 250 is column 50, row 2, and lands at x = 5.0, y = 0.2. Only z is random.
        rig.vertices.push_back(
            {static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, unit(random)});
        // The z of 1 before normalising means the vector can never have zero length.
        rig.normals.push_back(Vector3(unit(random), unit(random), 1).get_normalized());
        // Adding 0.1 keeps each of the four influences above zero and their sum at 0.4 or more.
        // After the division they add up to 1: 0.2, 0.2, 0.4 and 0.8 sum to 1.6 and become 0.125,
        // 0.125, 0.25 and 0.5.
        float w[4] = {std::abs(unit(random)) + 0.1f, std::abs(unit(random)) + 0.1f,
                      std::abs(unit(random)) + 0.1f, std::abs(unit(random)) + 0.1f};
        const float sum = w[0] + w[1] + w[2] + w[3];
        BoneWeight bw;
        bw.weight0 = w[0] / sum;
        bw.weight1 = w[1] / sum;
        bw.weight2 = w[2] / sum;
        bw.weight3 = w[3] / sum;
        // The four bones are drawn independently, so a vertex may name the same bone twice; its
        // weights for that bone then simply add up.
        bw.boneIndex0 = bone(random);
        bw.boneIndex1 = bone(random);
        bw.boneIndex2 = bone(random);
        bw.boneIndex3 = bone(random);
        rig.weights.push_back(bw);
    }
    std::vector<int> triangles;
    for (int y = 0; y + 1 < 100; ++y) {
        for (int x = 0; x + 1 < 100; ++x) {
            const int a = y * 100 + x;
            // Two triangles per grid cell with the same winding: cell 0 gives 0, 1, 100 and 1,
            // 101, 100. The 99 x 99 cells make 19,602 triangles. The loops stop one short of the
            // edge because each cell reads the next column and row.
            triangles.insert(triangles.end(), {a, a + 1, a + 100, a + 1, a + 101, a + 100});
        }
    }
    rig.mesh = std::make_shared<Mesh>();
    rig.mesh->set_indexFormat(IndexFormat::UInt32);
    rig.mesh->set_vertices(rig.vertices);
    rig.mesh->set_normals(rig.normals);
    rig.mesh->set_triangles(triangles);
    for (int s = 0; s < SHAPES; ++s) {
        std::vector<Vector3> d;
        for (int i = 0; i < VERTICES; ++i)
            d.push_back({unit(random) * 0.1f, unit(random) * 0.1f, unit(random) * 0.1f});
        rig.deltas.push_back(d);
        // The frame's weight of 100 means the full offset applies at 100, which is why the plain
        // loop scales by weight / 100. The last two lists are empty, so shapes move positions only
        // and the plain loop leaves the normals out of this step.
        rig.mesh->AddBlendShapeFrame("shape" + std::to_string(s), 100, d, {}, {});
    }
    rig.mesh->set_boneWeights(rig.weights);
    rig.body = GameObject::Create("body");
    rig.skin = rig.body->AddComponent<SkinnedMeshRenderer>().get();
    std::vector<std::shared_ptr<Transform>> transforms;
    for (int b = 0; b < BONES; ++b) {
        auto go = GameObject::Create("bone");
        go->get_transform()->set_position({static_cast<float>(b) * 0.3f, 0, 0});
        // The bind pose must be taken here, between placing the bone and turning it. Taken after
        // the lines below, it would cancel the bone's pose and skinning would leave the vertices
        // where they were. Bone 10 is bound at x = 3.0, then turned by 10 degrees and raised by
        // 0.1.
        rig.bindposes.push_back(go->get_transform()->get_worldToLocalMatrix());
        go->get_transform()->set_rotation(Quaternion::Euler(0, 0, static_cast<float>(b)));
        go->get_transform()->set_position({static_cast<float>(b) * 0.3f, 0.1f, 0});
        transforms.push_back(go->get_transform());
        rig.bones.push_back(go);
    }
    rig.mesh->set_bindposes(rig.bindposes);
    // Bones, bind poses and the bone indices in the weights share one order: index b means the
    // same bone in all three.
    rig.skin->set_bones(transforms);
    rig.skin->set_sharedMesh(rig.mesh);
    for (int s = 0; s < SHAPES; ++s)
        rig.skin->SetBlendShapeWeight(s, SHAPE_WEIGHTS[s]);
    return rig;
}

void BM_BakeMesh(benchmark::State& state) {
    Rig rig = MakeRig();
    // One target mesh serves all passes, so creating it is not part of the measured time.
    auto baked = std::make_shared<Mesh>();
    for (auto _ : state) {
        rig.skin->BakeMesh(baked);
        benchmark::DoNotOptimize(baked->get_vertices().data());
    }
    // Items are vertices, so the table shows vertices per second, here and in the plain loop.
    state.SetItemsProcessed(state.iterations() * VERTICES);
    Application::ResetEngine();
}
BENCHMARK(BM_BakeMesh)->Unit(benchmark::kMicrosecond);

// The same arithmetic with nothing around it: shapes added, bone matrices made, four matrices blended per
// vertex, the position moved and the normal turned and made unit.
void BM_PlainLinearBlendSkinning(benchmark::State& state) {
    Rig rig = MakeRig();
    std::vector<Vector3> outVertices(VERTICES), outNormals(VERTICES);
    // The body does not move, so its inverse matrix is taken once, outside the timed loop. The
    // bone matrices are still made in each pass.
    const Matrix4x4 toLocal = rig.body->get_transform()->get_worldToLocalMatrix();
    for (auto _ : state) {
        // The shapes are added in place, so each pass starts from a fresh copy. Without it the
        // offsets would pile up from pass to pass.
        std::vector<Vector3> v = rig.vertices;
        for (int s = 0; s < SHAPES; ++s) {
            // The weights 25, 50, 75 and 100 become 0.25, 0.5, 0.75 and 1.
            const float t = SHAPE_WEIGHTS[s] / 100;
            const Vector3* d = rig.deltas[static_cast<size_t>(s)].data();
            for (int i = 0; i < VERTICES; ++i)
                v[static_cast<size_t>(i)] = v[static_cast<size_t>(i)] + d[i] * t;
        }
        // Only the top three rows of each matrix are kept. The bottom row of an affine matrix is
        // always 0, 0, 0, 1 and adds nothing to the result.
        float bones[BONES][12];
        for (int b = 0; b < BONES; ++b) {
            // Read from right to left: the bind pose takes a vertex into the bone's space, the
            // bone's current matrix takes it out to the world, and toLocal brings it back into the
            // space of the body.
            const Matrix4x4 m = toLocal *
                                rig.bones[static_cast<size_t>(b)]->get_transform()->get_localToWorldMatrix() *
                                rig.bindposes[static_cast<size_t>(b)];
            const float rows[12] = {m.m00, m.m01, m.m02, m.m03, m.m10, m.m11,
                                    m.m12, m.m13, m.m20, m.m21, m.m22, m.m23};
            std::copy(rows, rows + 12, bones[b]);
        }
        for (int i = 0; i < VERTICES; ++i) {
            const BoneWeight& w = rig.weights[static_cast<size_t>(i)];
            float m[12];
            // Blending the matrices first means one transform for the position and one for the
            // normal, instead of four of each. As the weights add up to 1, the dropped bottom row
            // stays 0, 0, 0, 1.
            for (int k = 0; k < 12; ++k)
                m[k] = bones[w.boneIndex0][k] * w.weight0 + bones[w.boneIndex1][k] * w.weight1 +
                       bones[w.boneIndex2][k] * w.weight2 + bones[w.boneIndex3][k] * w.weight3;
            const Vector3 p = v[static_cast<size_t>(i)], n = rig.normals[static_cast<size_t>(i)];
            outVertices[static_cast<size_t>(i)] = {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
                                                   m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                                                   m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
            // The normal is a direction, so the translation in m[3], m[7] and m[11] is left out. A
            // blend of differing rotations shortens vectors, hence the division by the length
            // below.
            Vector3 turned{m[0] * n.x + m[1] * n.y + m[2] * n.z, m[4] * n.x + m[5] * n.y + m[6] * n.z,
                           m[8] * n.x + m[9] * n.y + m[10] * n.z};
            const float length = std::sqrt(turned.x * turned.x + turned.y * turned.y + turned.z * turned.z);
            outNormals[static_cast<size_t>(i)] = turned * (1 / length);
        }
        benchmark::DoNotOptimize(outVertices.data());
        benchmark::DoNotOptimize(outNormals.data());
    }
    state.SetItemsProcessed(state.iterations() * VERTICES);
    Application::ResetEngine();
}
BENCHMARK(BM_PlainLinearBlendSkinning)->Unit(benchmark::kMicrosecond);

constexpr int VIDEO_WIDTH = 640;
constexpr int VIDEO_HEIGHT = 360;
// 60 frames at 30 per second make a clip of two seconds, so both video benchmarks have to start
// over when they run longer.
constexpr int VIDEO_FRAMES = 60;
constexpr int VIDEO_FPS = 30;

// The first call writes the clip and later calls return the same path, so both benchmarks decode
// one file. Each calls it before its timed loop, which keeps the encoding out of the measurement.
// directory is declared first because the path is built from it.
const std::string& VideoFile() {
    static TempDirectory directory;
    static const std::string path = [] {
        const std::string p = directory / "bench.mkv";
        TestVideo::Write(p, VIDEO_WIDTH, VIDEO_HEIGHT, VIDEO_FRAMES, VIDEO_FPS);
        return p;
    }();
    return path;
}

// One engine frame per video frame: the player decodes the frame its time reaches into the render texture.
void BM_VideoIntoRenderTexture(benchmark::State& state) {
    auto screen = GameObject::Create("screen");
    auto player = screen->AddComponent<VideoPlayer>();
    auto target = std::make_shared<RenderTexture>(VIDEO_WIDTH, VIDEO_HEIGHT, 0);
    player->set_playOnAwake(false);
    // The number of passes is up to the library and can exceed the clip's 60 frames, so the player
    // has to loop.
    player->set_isLooping(true);
    player->set_url(VideoFile());
    player->set_targetTexture(target);
    player->Play();
    int64_t shown = 0, last = player->get_frame();
    for (auto _ : state) {
        PlayerLoop::RunFrame(1.0f / VIDEO_FPS);
        // Counts a pass only if the player's frame number changed: 3, 4, 4, 5 counts two after the
        // first. The jump back to the start of the clip is a change as well. The rate in the table
        // is thus pictures shown, not frames run.
        shown += player->get_frame() != last;
        last = player->get_frame();
        benchmark::DoNotOptimize(target->GetSurfacePixel(0, 0));
    }
    state.SetItemsProcessed(shown);
    Application::ResetEngine();
}
BENCHMARK(BM_VideoIntoRenderTexture)->Unit(benchmark::kMicrosecond);

// libavcodec's decode of the same file, each picture converted to RGBA, starting over at the end.
void BM_FfmpegDecodeToRgba(benchmark::State& state) {
    // Must be null here: avformat_open_input then allocates the context itself.
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, VideoFile().c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Four bytes per pixel, 640 * 360 * 4 = 921,600 bytes, used again for each picture.
    std::vector<uint8_t> rgba(static_cast<size_t>(VIDEO_WIDTH) * VIDEO_HEIGHT * 4);
    SwsContext* scaler = nullptr;
    for (auto _ : state) {
        bool got = false;
        while (!got) {
            // Asks the decoder first, as one packet may yield no picture yet. Any result other
            // than 0 leads on to reading another packet, and the loop repeats until one picture is
            // out.
            if (avcodec_receive_frame(decoder, frame) == 0) {
                got = true;
                break;
            }
            // A negative result is taken as the end of the file. The reader goes back to the
            // start, and the flush clears what the decoder remembers from before the jump, so that
            // it can begin again at the first key frame.
            if (av_read_frame(format, packet) < 0) {
                av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD);
                avcodec_flush_buffers(decoder);
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(decoder, packet);
            // av_read_frame hands out a new reference each time, so the packet is released whether
            // or not it belonged to the video stream.
            av_packet_unref(packet);
        }
        // The source size and format are known only once a picture is decoded. As long as they
        // stay the same, the call returns the existing context, so it is built only in the first
        // pass.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), VIDEO_WIDTH, VIDEO_HEIGHT,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // RGBA is a packed format with a single plane, so only the first pointer and stride are
        // set, the stride being 4 * 640 = 2,560 bytes, and the other three stay zero.
        uint8_t* rows[4] = {rgba.data()};
        int strides[4] = {4 * VIDEO_WIDTH};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rows, strides);
        av_frame_unref(frame);
        benchmark::DoNotOptimize(rgba.data());
    }
    // The inner loop leaves with exactly one picture per pass, so iterations are frames and the
    // rate compares with that of the player.
    state.SetItemsProcessed(state.iterations());
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
}
BENCHMARK(BM_FfmpegDecodeToRgba)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Engine::LogCapture quiet;
    auto args = WithRepetitions(argc, argv, 5);
    // The count passed on leaves out the last element of args.
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("BM_BakeMesh", "BM_PlainLinearBlendSkinning", 1.2);
    // The names stand the other way round than in the line above, because a ratio of rates is the
    // inverse ratio of times: 900 us per frame for FFmpeg and 1,000 us for the player give 0.90.
    reporter.PrintRatio("BM_FfmpegDecodeToRgba", "BM_VideoIntoRenderTexture",
                        "frames per second of the player over FFmpeg's own, target >= 0.90");
    benchmark::Shutdown();
    return 0;
}
