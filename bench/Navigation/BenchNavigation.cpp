// Navigation on a 200 x 200 m floor with 100 pillars: (a) CalculatePath per query against Detour's
// findNearestPoly + findPath + findStraightPath called directly on the same mesh, (b) the script binding
// of CalculatePath against a lua_CFunction registered with the bare Lua API making the same engine call,
// (c) one frame of 100, 1,000 and 5,000 agents with the growth fitted, (d) the build of a 100,000-triangle
// terrain, its time and memory.
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Core/Application.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Navigation/NavWorld.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>
#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include <lua.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;

// Queries per iteration. The reported time of a path benchmark therefore covers 256 queries, while
// its items per second count single ones.
constexpr int PAIRS = 256;
constexpr float SIDE = 200.0f;

// Makes a box collider under root, the object whose hierarchy Level passes to the mesh build.
std::shared_ptr<Engine::GameObject> Box(const std::shared_ptr<Engine::GameObject>& root,
                                        const Vector3& center, const Vector3& size) {
    auto go = Engine::GameObject::Create("box", {&Engine::BoxCollider::StaticType()});
    go->get_transform()->SetParent(root->get_transform());
    go->get_transform()->set_position(center);
    go->GetComponent<Engine::BoxCollider>()->set_size(size);
    return go;
}

// The floor and a 10 x 10 grid of 4 m pillars, built once into the navigation before any benchmark runs, so
// that every row queries the very same mesh in memory.
void Level() {
    auto root = Engine::GameObject::Create("level");
    // Centred at -0.1 with a height of 0.2, the floor has its top at y = 0, the height at which
    // Points samples.
    Box(root, {0, -0.1f, 0}, {SIDE, 0.2f, SIDE});
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            Box(root, {-90.0f + 20.0f * i, 1, -90.0f + 20.0f * j}, {4, 2, 4});
    Engine::NavMesh::AddNavMeshData(
        Engine::NavMesh::BuildNavMeshData(*root, -1, Engine::NavMesh::GetSettingsByID(0)));
}

// Points on the floor between the pillars, the same every run.
std::vector<Vector3> Points(int count, unsigned seed) {
    // Draws candidates until count of them lie within 0.5 m of the mesh, so the mesh must have
    // been added before this is called. Candidates deep inside a pillar's footprint find nothing
    // and are drawn again.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(-95.0f, 95.0f);
    std::vector<Vector3> points;
    while (static_cast<int>(points.size()) < count) {
        Vector3 p(along(random), 0, along(random));
        Engine::NavMeshHit hit;
        // The position found is stored, not the candidate, so the returned points lie on the mesh
        // itself.
        if (Engine::NavMesh::SamplePosition(p, hit, 0.5f, -1))
            points.push_back(hit.position);
    }
    return points;
}

void CalculatePath(benchmark::State& state) {
    // Seeds 1 and 2 are shared by the four path benchmarks, which makes them all answer the same
    // 256 queries.
    auto from = Points(PAIRS, 1), to = Points(PAIRS, 2);
    Engine::NavMeshPath path;
    size_t corners = 0;
    for (auto _ : state) {
        for (int i = 0; i < PAIRS; ++i) {
            Engine::NavMesh::CalculatePath(from[i], to[i], -1, &path);
            // Reading the corners belongs to the timed work, as findStraightPath does in the
            // Detour version, and the sum keeps the results in use.
            corners += path.get_corners().size();
        }
    }
    benchmark::DoNotOptimize(corners);
    state.SetItemsProcessed(state.iterations() * PAIRS);
}

// The same work on Detour itself: both ends found, the corridor searched, its corners pulled.
void DetourFindPath(benchmark::State& state) {
    auto from = Points(PAIRS, 1), to = Points(PAIRS, 2);
    // Takes the first surface, so Level must have added its mesh data before this runs.
    auto& surface = *Engine::Nav::NavWorld::Get().surfaces.front();
    dtNavMeshQuery& query = surface.Query();
    dtQueryFilter filter;
    const float* extents = surface.QueryExtents();
    // Room for 256 polygons and 256 corners of three floats each, allocated once so that the loop
    // measures queries and not allocation. The same limit is passed to both calls below.
    std::vector<dtPolyRef> polys(256);
    std::vector<float> straight(256 * 3);
    size_t corners = 0;
    for (auto _ : state) {
        for (int i = 0; i < PAIRS; ++i) {
            dtPolyRef a = 0, b = 0;
            float pa[3], pb[3];
            // Passing the address of x relies on Vector3 holding x, y and z as consecutive floats.
            query.findNearestPoly(&from[i].x, extents, &filter, &a, pa);
            query.findNearestPoly(&to[i].x, extents, &filter, &b, pb);
            int n = 0, m = 0;
            query.findPath(a, b, pa, pb, &filter, polys.data(), &n, 256);
            // Walks the n polygons that findPath wrote and yields m corners. The null pointers
            // leave out the corner flags and polygon references, which are not needed here.
            query.findStraightPath(pa, pb, polys.data(), n, straight.data(), nullptr, nullptr, &m, 256);
            corners += static_cast<size_t>(m);
        }
    }
    benchmark::DoNotOptimize(corners);
    state.SetItemsProcessed(state.iterations() * PAIRS);
}

// Shared by both script benchmarks, so they differ only in how the call reaches the engine. The
// arguments arrive through the three dots: the binding benchmark wraps the text in a vararg
// function, while the raw one uses the loaded chunk directly, which Lua treats as vararg anyway.
constexpr const char* SCRIPT_LOOP = R"lua(
local from, to, path = ...
local n = 0
for i = 1, #from do
    if NavMesh.CalculatePath(from[i], to[i], -1, path) then n = n + 1 end
end
return n
)lua";

// The points as the scripts hold them: tables of Vector3 values.
void PushPoints(const std::vector<Vector3>& points) {
    Core::Lua::CreateTable(static_cast<int32_t>(points.size()), 0);
    for (size_t i = 0; i < points.size(); ++i) {
        Core::Lua::Push(points[i]);
        // With the value on top, the table sits at -2. Lua arrays start at 1, so points[0] goes to
        // index 1, where the script's loop begins.
        Core::Lua::RawSetI(-2, static_cast<int64_t>(i + 1));
    }
}

void BindingCalculatePath(benchmark::State& state) {
    Orrin::GameThreadQueue::Init();
    Core::Corlib::Init(&Core::Vovu::Register);
    auto from = Points(PAIRS, 1), to = Points(PAIRS, 2);
    std::shared_ptr<Core::LuaFunction> loop;
    {
        int32_t mark = Core::Lua::BeginExecute();
        // Running this text does not run the loop; it returns the function that wraps it, which is
        // then picked up from the top of the stack before EndExecute.
        Core::Lua::ExecuteTextInternal(std::string("return function(...) ") + SCRIPT_LOOP + " end", "=loop");
        loop = Core::Lua::GetFunction(-1);
        Core::Lua::EndExecute(mark);
    }
    auto path = std::make_shared<Engine::NavMeshPath>();
    for (auto _ : state) {
        loop->BeginCall();
        // Pushed in the order in which the script unpacks them: from, to, path. Building the two
        // tables is inside the timed loop here and in the raw version, so the comparison stays
        // even.
        PushPoints(from);
        PushPoints(to);
        Core::Lua::PushObject(path);
        loop->Call(3, 1);
        // The result is read before EndCall finishes the call.
        benchmark::DoNotOptimize(loop->GetReturnDouble(-1));
        loop->EndCall();
    }
    state.SetItemsProcessed(state.iterations() * PAIRS);
    // The function handle is released while the Lua environment it came from still exists; the
    // shutdowns then run in the reverse order of the initialisation.
    loop.reset();
    Core::Corlib::Shutdown();
    Orrin::GameThreadQueue::Shutdown();
}

// The baseline: the same loop on Lua's own API, vectors as full userdata of three floats and the path
// as a full userdata holding its pointer.
struct RawVector3 {
    float x, y, z;
};

// Called by Lua with two points, a mask and a path. luaL_checkudata raises a Lua error unless the
// userdata carries the named metatable, so the names must match those registered in
// RawCalculatePathCall.
int RawCalculatePath(lua_State* L) {
    auto* a = static_cast<RawVector3*>(luaL_checkudata(L, 1, "Vector3"));
    auto* b = static_cast<RawVector3*>(luaL_checkudata(L, 2, "Vector3"));
    int mask = static_cast<int>(luaL_checkinteger(L, 3));
    // The userdata stores only a pointer, hence the extra dereference. The path itself is a local
    // of RawCalculatePathCall, and Lua never frees it.
    auto* path = *static_cast<Engine::NavMeshPath**>(luaL_checkudata(L, 4, "NavMeshPath"));
    lua_pushboolean(L, Engine::NavMesh::CalculatePath({a->x, a->y, a->z}, {b->x, b->y, b->z}, mask, path));
    return 1;
}

// Leaves one new table on the stack, as PushPoints does for the bridge. Each point is a fresh
// userdata, so allocation and later collection are part of the measured cost.
void RawPushPoints(lua_State* L, const std::vector<Vector3>& points) {
    lua_createtable(L, static_cast<int>(points.size()), 0);
    for (size_t i = 0; i < points.size(); ++i) {
        *static_cast<RawVector3*>(lua_newuserdatauv(L, sizeof(RawVector3), 0)) = {points[i].x, points[i].y,
                                                                                  points[i].z};
        luaL_setmetatable(L, "Vector3");
        // Pops the userdata, which brings the table back to the top for the next point.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

void RawCalculatePathCall(benchmark::State& state) {
    auto from = Points(PAIRS, 1), to = Points(PAIRS, 2);
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_newmetatable(L, "Vector3");
    luaL_newmetatable(L, "NavMeshPath");
    // The metatables stay in the registry under their names, so their copies on the stack can go.
    lua_pop(L, 2);
    static const luaL_Reg functions[] = {{"CalculatePath", &RawCalculatePath}, {nullptr, nullptr}};
    luaL_newlib(L, functions);
    lua_setglobal(L, "NavMesh");
    // Compiles the text without running it. luaL_ref then pops the function and stores it in the
    // registry under an integer key, from which each iteration fetches it again.
    luaL_loadstring(L, SCRIPT_LOOP);
    int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    Engine::NavMeshPath path;
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        RawPushPoints(L, from);
        RawPushPoints(L, to);
        *static_cast<Engine::NavMeshPath**>(lua_newuserdatauv(L, sizeof(void*), 0)) = &path;
        luaL_setmetatable(L, "NavMeshPath");
        // Consumes the function and its three arguments and leaves one value; the lua_pop below
        // removes that, so the stack does not grow from one iteration to the next.
        lua_pcall(L, 3, 1, 0);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * PAIRS);
    lua_close(L);
}

// One frame of N agents walking between far points; paths are found before the timing starts.
void AgentsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto starts = Points(count, 3), ends = Points(count, 4);
    std::vector<std::shared_ptr<Engine::NavMeshAgent>> agents;
    for (int i = 0; i < count; ++i) {
        auto go = Engine::GameObject::Create("agent");
        go->get_transform()->set_position(starts[i]);
        auto agent = go->AddComponent<Engine::NavMeshAgent>();
        agent->SetDestination(ends[i]);
        agents.push_back(agent);
    }
    // A very large search budget for one untimed frame lets the pending paths be worked out at
    // once. The budget then drops to 100, so that the timed frames measure walking and not the
    // initial searches.
    Engine::NavMesh::set_pathfindingIterationsPerFrame(1 << 30);
    Engine::Application::RunFrame(1.0f / 30);
    Engine::NavMesh::set_pathfindingIterationsPerFrame(100);
    for (auto _ : state)
        Engine::Application::RunFrame(1.0f / 30);
    state.SetItemsProcessed(state.iterations() * count);
    // Agents left behind would also be updated in later runs: the row for 1,000 would carry the
    // 100 of the row before.
    for (auto& agent : agents)
        Engine::Object::DestroyImmediate(agent->get_gameObject());
}

// Heap bytes in use and their peak, counted for every allocation of the process and of Recast and Detour,
// so a build's working memory is measured whatever else the process holds.
std::atomic<long long> heapInUse{0}, heapPeak{0};

// Adds the usable size of the block, which can exceed the size asked for but is the same figure
// Uncounted reads back, so the two balance. Returns null when malloc fails and leaves that to the
// caller. The counters start from constants, so they are ready even for allocations made during
// static initialisation.
void* Counted(size_t size) {
    void* p = std::malloc(size);
    if (p) {
        long long now = heapInUse += static_cast<long long>(malloc_usable_size(p));
        long long peak = heapPeak.load();
        // When the exchange fails, peak is reloaded with the current value and the test repeats.
        // If the peak is 100 and two threads arrive with 120 and 150, the one with 120 either
        // stores it first or sees 150 and stops, so the peak never goes down here.
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
        }
    }
    return p;
}

void Uncounted(void* p) {
    if (p) {
        // The size must be read before the block is freed.
        heapInUse -= static_cast<long long>(malloc_usable_size(p));
        std::free(p);
    }
}

void* RecastAlloc(size_t size, rcAllocHint) {
    return Counted(size);
}
void* DetourAlloc(size_t size, dtAllocHint) {
    return Counted(size);
}

// A 200 m terrain of 225 x 225 vertices (100,352 triangles) with gentle hills.
void BuildTerrain(benchmark::State& state) {
    constexpr int N = 225;
    std::vector<Vector3> vertices;
    for (int z = 0; z < N; ++z)
        for (int x = 0; x < N; ++x) {
            // Maps the index to -100 to 100 m: x = 0 gives -100, x = 112 gives 0 and x = 224 gives
            // 100.
            float fx = SIDE * x / (N - 1) - SIDE / 2, fz = SIDE * z / (N - 1) - SIDE / 2;
            vertices.emplace_back(fx, 2.0f * std::sin(fx * 0.05f) * std::cos(fz * 0.07f), fz);
        }
    std::vector<int> triangles;
    for (int z = 0; z + 1 < N; ++z)
        for (int x = 0; x + 1 < N; ++x) {
            // Vertices are stored row by row, so i + N is the neighbour in the next row. The first
            // cell gives the triangles 0, 225, 1 and 1, 225, 226, both wound the same way so that
            // their normals point up.
            int i = z * N + x;
            triangles.insert(triangles.end(), {i, i + N, i + 1, i + 1, i + N, i + N + 1});
        }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->set_vertices(vertices);
    mesh->set_triangles(triangles);
    auto root = Engine::GameObject::Create("terrain");
    root->AddComponent<Engine::MeshFilter>()->set_sharedMesh(mesh);
    size_t bytes = 0;
    long long peak = 0;
    // Each library gets its allocation and free functions as a pair, since Uncounted releases with
    // std::free what Counted took from malloc.
    rcAllocSetCustom(&RecastAlloc, &Uncounted);
    dtAllocSetCustom(&DetourAlloc, &Uncounted);
    for (auto _ : state) {
        long long before = heapInUse.load();
        // Starting the peak at the present use makes peak minus before the extra memory of this
        // build alone: with 50 MB in use and a peak of 80 MB, the build counts as 30 MB.
        heapPeak = before;
        auto data = Engine::NavMesh::BuildNavMeshData(*root, -1, Engine::NavMesh::GetSettingsByID(0));
        // Cleared on each pass, so the counter shows the size of one build's data and not the sum
        // of all passes.
        bytes = 0;
        for (const auto& layer : data->Layers)
            bytes += layer.Bytes.size();
        benchmark::DoNotOptimize(data);
        peak = std::max(peak, heapPeak.load() - before);
    }
    state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
    state.counters["data_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["build_peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    Engine::Object::DestroyImmediate(root);
}

BENCHMARK(CalculatePath)->Unit(benchmark::kMillisecond);
BENCHMARK(DetourFindPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BindingCalculatePath)->Unit(benchmark::kMillisecond);
BENCHMARK(RawCalculatePathCall)->Unit(benchmark::kMillisecond);
BENCHMARK(AgentsFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildTerrain)->Unit(benchmark::kMillisecond)->Iterations(3);

// Time per frame as a + b * N^k between the three sizes: the exponent from the outer two and the
// per-agent cost at each size.
class FitReporter : public BestRunReporter {
public:
    // Keeps the fastest repetition for each agent count and skips aggregate rows such as mean and
    // median. The runs then go on to the base class, which needs them for its own report.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred &&
                run.run_name.function_name == "AgentsFrame") {
                // The benchmark's argument is its agent count as text, for example "5000".
                int n = std::stoi(run.run_name.args);
                auto [it, added] = frames_.emplace(n, run.GetAdjustedRealTime());
                if (!added)
                    it->second = std::min(it->second, run.GetAdjustedRealTime());
            }
        BestRunReporter::ReportRuns(runs);
    }
    // Prints nothing unless all three sizes were measured, as when a filter leaves some out. Times
    // are in milliseconds because AgentsFrame is registered with that unit.
    void PrintFit() const {
        if (frames_.size() < 3)
            return;
        for (const auto& [n, ms] : frames_)
            std::printf("agents %d: %.3f ms per frame, %.3f us per agent\n", n, ms, ms * 1000.0 / n);
        // The map is sorted by agent count, so its first and last entries are the smallest and
        // largest size. The exponent is the slope between them on logarithmic axes: 1 ms at 100
        // agents and 50 ms at 5,000 give 1.00, while 25 ms at 5,000 gives 0.82.
        double t0 = frames_.begin()->second, t1 = frames_.rbegin()->second;
        double n0 = frames_.begin()->first, n1 = frames_.rbegin()->first;
        std::printf("fit: frame time ~ N^%.2f from %d to %d agents\n", std::log(t1 / t0) / std::log(n1 / n0),
                    static_cast<int>(n0), static_cast<int>(n1));
    }

private:
    std::map<int, double> frames_;
};

} // namespace

// Replaces the global operator, so it must stand outside the namespace. The default array and
// nothrow forms forward to it and are counted too.
void* operator new(size_t size) {
    if (void* p = Counted(size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Uncounted(p);
}
// The size passed in is not needed, as Uncounted asks the allocator, so both forms subtract the
// same amount.
void operator delete(void* p, size_t) noexcept {
    Uncounted(p);
}

int main(int argc, char** argv) {
    auto args = WithRepetitions(argc, argv, 3);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    Engine::Application::ResetEngine();
    // Must come before the benchmarks: Points searches this mesh, and DetourFindPath takes the
    // first surface.
    Level();
    FitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios and the fit use times gathered through ReportRuns, so they can only be printed
    // once the benchmarks have run.
    reporter.PrintRatio("CalculatePath", "DetourFindPath", 1.1);
    reporter.PrintRatio("BindingCalculatePath", "RawCalculatePathCall", 2.0);
    reporter.PrintFit();
    Engine::Application::ResetEngine();
    benchmark::Shutdown();
    return 0;
}
