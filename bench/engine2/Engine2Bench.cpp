// Physics and UI queries: 10,000 rays against a scene of 1,000 colliders through Bullet's broadphase (with
// the per-query transform sync and without it), and a UI raycast of one point over 1,000 rectangles. After
// the table it prints the cost per ray and per UI raycast against plain loops over the same boxes.

#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Random.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Also the reference count for the field size in MakeScene: at this number the field is 200 x 200.
constexpr int COLLIDERS = 1'000;
constexpr int RAYS = 10'000;
constexpr int RECTANGLES = 1'000;

// boxes runs parallel to objects: boxes[i] is the cube of side s around objects[i], for spheres as
// well. Only the brute-force baseline reads it.
struct Scene {
    std::vector<std::shared_ptr<GameObject>> objects;
    std::vector<Bounds> boxes;
    std::vector<Ray> rays;
};

// Boxes and spheres scattered over a 200 x 20 x 200 field (wider for more colliders, as dense); rays from
// above the field toward points in it.
Scene MakeScene(int colliders = COLLIDERS) {
    Scene scene;
    // The fixed seed gives each benchmark with the same collider count the same scene, so their
    // times can be divided by each other.
    std::mt19937 random(42);
    // The area grows in step with the count. 1,000 colliders give half = 100; 10,000 give about
    // 316, so a field ten times as large with the same density.
    const float half = 100 * std::sqrt(static_cast<float>(colliders) / COLLIDERS);
    std::uniform_real_distribution<float> x(-half, half), y(0, 20), size(0.5f, 3);
    for (int i = 0; i < colliders; ++i) {
        auto go =
            GameObject::Create("c", {i % 2 ? &BoxCollider::StaticType() : &SphereCollider::StaticType()});
        // Braces evaluate their elements from left to right, so the random draws keep a fixed
        // order. As arguments in parentheses their order would be up to the compiler.
        Vector3 p{x(random), y(random), x(random)};
        float s = size(random);
        go->get_transform()->set_position(p);
        go->get_transform()->set_localScale({s, s, s});
        scene.boxes.emplace_back(p, Vector3(s, s, s));
        scene.objects.push_back(go);
    }
    // The rays go on drawing from the same random sequence after the colliders, so another
    // collider count changes the rays too. They start at height 60 and aim at heights 0 to 20, so
    // each one points down.
    for (int i = 0; i < RAYS; ++i) {
        Vector3 from{x(random), 60, x(random)};
        Vector3 to{x(random), y(random), x(random)};
        scene.rays.emplace_back(from, to - from);
    }
    return scene;
}

void RaycastScene(benchmark::State& state, bool autoSync) {
    Application::ResetEngine();
    Scene scene = MakeScene();
    Physics::set_autoSyncTransforms(autoSync);
    // With the automatic sync off, the queries below rely on this call to take up the positions
    // set in MakeScene. With it on, it keeps that first large update out of the timed loop.
    Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            RaycastHit hit;
            hits += Physics::Raycast(ray, hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    // hits adds up over all passes, so it is divided by all rays cast: 12,000 hits in 3 passes are
    // 12,000 / 30,000 = 0.4.
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(RAYS * state.iterations());
    // The sync setting is static and would otherwise carry over into the next benchmark. The
    // scene's references are dropped before the engine is reset.
    Physics::ResetSettings();
    scene.objects.clear();
    Application::ResetEngine();
}

void BM_Raycast10kOver1kColliders(benchmark::State& state) {
    RaycastScene(state, true);
}
BENCHMARK(BM_Raycast10kOver1kColliders)->Unit(benchmark::kMillisecond);

// Same scene and rays as the benchmark above. Nothing moves in either, so their ratio in main is
// the price of the per-query sync when there is nothing to take up.
void BM_Raycast10kOver1kCollidersNoAutoSync(benchmark::State& state) {
    RaycastScene(state, false);
}
BENCHMARK(BM_Raycast10kOver1kCollidersNoAutoSync)->Unit(benchmark::kMillisecond);

// These two also appear in main's printed line, so the text follows when they change.
constexpr int MOVERS_PER_FRAME = 10;
constexpr int RAYS_PER_FRAME = 100;

// A frame of a game: a few colliders move, then rays go out, each taking up what moved (automatic sync), or
// over the same scene standing still with no sync at all. Growth over 1k and 10k colliders; the rays
// fall steeply so each meets about as many colliders however wide the field.
void FrameOfRays(benchmark::State& state, bool moving) {
    Application::ResetEngine();
    const int colliders = static_cast<int>(state.range(0));
    Scene scene = MakeScene(colliders);
    std::mt19937 random(11);
    const float half = 100 * std::sqrt(static_cast<float>(colliders) / COLLIDERS);
    std::uniform_real_distribution<float> x(-half, half), slant(-10, 10);
    // Replaces the rays from MakeScene, whose sideways reach would grow with the field. These drop
    // 60 units while drifting at most 10 along x and z, whatever the collider count.
    for (Ray& ray : scene.rays) {
        Vector3 from{x(random), 60, x(random)};
        ray = Ray(from, Vector3(slant(random), -60, slant(random)));
    }
    Physics::set_autoSyncTransforms(moving);
    Physics::SyncTransforms();
    int hits = 0, next = 0, frame = 0, ray = 0;
    for (auto _ : state) {
        if (moving) {
            const float step = (frame++ % 2) ? 0.25f : -0.25f;
            // next carries on from frame to frame. 97 shares no factor with 1,000 or 10,000, so
            // the walk reaches every collider before it repeats one: the first frame moves 0, 97,
            // 194 up to 873, the second starts at 970 and then wraps to 67. Another step or Arg
            // should keep that property.
            for (int i = 0; i < MOVERS_PER_FRAME; ++i, next = (next + 97) % colliders)
                scene.objects[next]->get_transform()->Translate({step, 0, 0});
        }
        // ray also carries over, so each frame casts the next 100 rays. The list of 10,000 starts
        // again after 100 frames, which is 20 rounds in 2,000 iterations.
        for (int i = 0; i < RAYS_PER_FRAME; ++i, ray = (ray + 1) % RAYS) {
            RaycastHit hit;
            hits += Physics::Raycast(scene.rays[ray], hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    Physics::ResetSettings();
    scene.objects.clear();
    Application::ResetEngine();
}

void BM_FrameOfRaysWithMovers(benchmark::State& state) {
    FrameOfRays(state, true);
}
// Fixed iterations: the scene is built once per run, not once per trial.
BENCHMARK(BM_FrameOfRaysWithMovers)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(2'000)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameOfRaysStandingStill(benchmark::State& state) {
    FrameOfRays(state, false);
}
// The arguments and the iteration count equal those of the moving benchmark, so both cast the same
// sequence of rays and main can pair them by name.
BENCHMARK(BM_FrameOfRaysStandingStill)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(2'000)
    ->Unit(benchmark::kMicrosecond);

// Every ray against every box, nearest entry: what a world without a broadphase does.
void BM_BruteForceBoxesBaseline(benchmark::State& state) {
    Application::ResetEngine();
    Scene scene = MakeScene();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : scene.rays) {
            // Infinity stands for no hit yet. Boxes entered at 50 and then at 42 leave best at 42,
            // and the ray counts as one hit however many boxes it crosses.
            float best = Physics::Infinity;
            for (const Bounds& box : scene.boxes) {
                float d;
                // d is read only after IntersectRay has returned true, since it is not initialised
                // before.
                if (box.IntersectRay(ray, d) && d < best)
                    best = d;
            }
            hits += best < Physics::Infinity ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    scene.objects.clear();
    Application::ResetEngine();
}
BENCHMARK(BM_BruteForceBoxesBaseline)->Unit(benchmark::kMillisecond);

// Keeps the event system and the canvas referenced while a benchmark runs. rects holds the images'
// rectangles as plain data for the baseline loop.
struct Ui {
    std::shared_ptr<GameObject> system;
    std::shared_ptr<GameObject> canvas;
    std::vector<Rect> rects;
};

// A 40 x 25 grid of 20 px images on an 800 x 500 canvas, each overlapping its neighbours by half.
Ui MakeUi() {
    Ui ui;
    Screen::SetResolution(800, 500, false);
    ui.system = GameObject::Create("EventSystem", {&EventSystem::StaticType()});
    ui.canvas = GameObject::Create("UIRoot", {&GraphicRaycaster::StaticType()});
    for (int i = 0; i < RECTANGLES; ++i) {
        auto go = GameObject::Create("r", {&Image::StaticType()});
        go->get_transform()->SetParent(ui.canvas->get_transform(), false);
        auto rt = std::static_pointer_cast<RectTransform>(go->get_transform());
        // Index 41 is column 1, row 1, so its corner is (20, 20). The squares are 40 wide at a
        // spacing of 20, hence the half-size offset of 20 that puts the centre at (40, 40), while
        // rects stores the corner.
        float px = static_cast<float>(i % 40) * 20, py = static_cast<float>(i / 40) * 20;
        rt->set_sizeDelta({40, 40});
        rt->set_position({px + 20, py + 20, 0});
        ui.rects.emplace_back(px, py, 40, 40);
    }
    return ui;
}

void BM_UiRaycastOver1kRects(benchmark::State& state) {
    Application::ResetEngine();
    Ui ui = MakeUi();
    auto system = ui.system->GetComponent<EventSystem>();
    auto data = std::make_shared<PointerEventData>(system);
    // The point lies off the grid lines, inside the columns starting at 380 and 400 and the rows
    // starting at 220 and 240, so four of the rectangles contain it.
    data->position = {401, 251};
    // Lives outside the loop, so its storage can be reused from pass to pass.
    std::vector<RaycastResult> results;
    for (auto _ : state) {
        system->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
    // Drops the references to the event system and the canvas before the engine is reset.
    ui = Ui();
    Application::ResetEngine();
}
BENCHMARK(BM_UiRaycastOver1kRects)->Unit(benchmark::kMicrosecond);

void BM_RectContainsBaseline(benchmark::State& state) {
    Application::ResetEngine();
    // The whole UI is built only for its rectangles, so both loops search the same data. The timed
    // part touches nothing of the engine's objects.
    Ui ui = MakeUi();
    Vector2 point{401, 251};
    for (auto _ : state) {
        int n = 0;
        for (const Rect& r : ui.rects)
            n += r.Contains(point) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
    ui = Ui();
    Application::ResetEngine();
}
BENCHMARK(BM_RectContainsBaseline)->Unit(benchmark::kMicrosecond);

// Prints the table first, then stores each plain run's time in nanoseconds by full benchmark name.
// The multipliers are units per second, so 250 us becomes 250 * 1e9 / 1e6 = 250,000 ns.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    Engine::LogCapture quiet;
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& ns = reporter.nanoseconds;
    std::printf("\n");
    if (ns.count("BM_Raycast10kOver1kColliders") && ns.count("BM_Raycast10kOver1kCollidersNoAutoSync"))
        std::printf("%-40s x%.2f of the same rays without the automatic sync\n",
                    "BM_Raycast10kOver1kColliders",
                    ns["BM_Raycast10kOver1kColliders"] / ns["BM_Raycast10kOver1kCollidersNoAutoSync"]);
    for (const char* count : {"1000", "10000"}) {
        // The library appends the argument and the fixed iteration count to the name, as in
        // BM_FrameOfRaysWithMovers/1000/iterations:2000. If Arg or Iterations changes above, these
        // strings must change too, or the lines silently disappear from the output.
        const std::string moving = std::string("BM_FrameOfRaysWithMovers/") + count + "/iterations:2000";
        const std::string still = std::string("BM_FrameOfRaysStandingStill/") + count + "/iterations:2000";
        if (ns.count(moving) && ns.count(still))
            std::printf("%-40s %.2f us per frame (%d moved, %d rays), x%.2f of the scene standing still\n",
                        moving.c_str(), ns[moving] / 1e3, MOVERS_PER_FRAME, RAYS_PER_FRAME,
                        ns[moving] / ns[still]);
    }
    // One pass casts all the rays, so the time is divided by RAYS and then turned into
    // microseconds: 5,000,000 ns are 500 ns, or 0.50 us, per ray.
    for (const char* name : {"BM_Raycast10kOver1kColliders", "BM_Raycast10kOver1kCollidersNoAutoSync"}) {
        if (ns.count(name) && ns.count("BM_BruteForceBoxesBaseline"))
            std::printf("%-40s %.2f us per ray, x%.2f of testing every box\n", name, ns[name] / RAYS / 1e3,
                        ns[name] / ns["BM_BruteForceBoxesBaseline"]);
    }
    // Here one pass is a single raycast, so the only division is the one from nanoseconds to
    // microseconds.
    if (ns.count("BM_UiRaycastOver1kRects") && ns.count("BM_RectContainsBaseline"))
        std::printf("%-40s %.2f us per raycast, x%.2f of a bare rectangle loop\n", "BM_UiRaycastOver1kRects",
                    ns["BM_UiRaycastOver1kRects"] / 1e3,
                    ns["BM_UiRaycastOver1kRects"] / ns["BM_RectContainsBaseline"]);
    benchmark::Shutdown();
    return 0;
}
