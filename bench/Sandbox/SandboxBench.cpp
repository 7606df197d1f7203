// The world map's hot paths: building a map with its graphs, position-to-tile conversions, and the
// border rebuild after lock changes. After the runs it prints the growth from 250 to 1,000 tiles per
// side against the growth of the tile count (16x), the build of a 1,000 x 1,000 map and its graphs'
// bytes per tile against their targets, and conversions against hand-inlined arithmetic.

#include "Engine/Loop/PlayerLoop.h"
#include "LineMaterialBundle.h"
#include "Sandbox/Graph/Graph.h"
#include "Sandbox/Sandbox.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Orrin::Graph;
using Orrin::Sandbox;

constexpr Vector2Int TILES_PER_BLOCK{5, 5};
constexpr Vector2Int BLOCKS_PER_SECTION{2, 2};
constexpr int CONVERSIONS = 1'000'000;
constexpr int LOCK_CHANGES = 1'000;

void SetTiles(benchmark::State& state, int side) {
    state.SetComplexityN(static_cast<int64_t>(side) * side);
    state.counters["tiles"] = static_cast<double>(side) * side;
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Page faults per iteration: a build that no longer fits the allocator's reused memory pays for fresh
// pages, which shows as a step in the growth.
void SetFaults(benchmark::State& state, long before) {
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(MinorFaults() - before), benchmark::Counter::kAvgIterations);
}

size_t GraphBytes(const Graph& graph) {
    return graph.Vertices().size_bytes() + graph.Edges().size_bytes() + graph.Units().size_bytes();
}

// The bytes of a map's tile, block and section graphs over its tile count.
double GraphBytesPerTile(int side) {
    Sandbox map(1, {side, side}, {1, 1}, TILES_PER_BLOCK, BLOCKS_PER_SECTION);
    const size_t bytes =
        GraphBytes(*map.TileGraph()) + GraphBytes(*map.BlockGraph()) + GraphBytes(*map.SectionGraph());
    map.Dispose();
    return static_cast<double>(bytes) / (static_cast<double>(side) * side);
}

void BM_BuildMap(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const long faults = MinorFaults();
    for (auto _ : state) {
        Sandbox map(1, {side, side}, {1, 1}, TILES_PER_BLOCK, BLOCKS_PER_SECTION);
        benchmark::DoNotOptimize(map.TileGraph());
        map.Dispose();
    }
    SetFaults(state, faults);
    state.counters["graph B/tile"] = GraphBytesPerTile(side);
    // Takes the disposed maps' scene objects away.
    Engine::PlayerLoop::RunFrame(0.0f);
    SetTiles(state, side);
}
BENCHMARK(BM_BuildMap)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_BuildGraph(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const long faults = MinorFaults();
    for (auto _ : state) {
        Graph graph({side, side}, {1, 1});
        benchmark::DoNotOptimize(graph.Units().data());
    }
    SetFaults(state, faults);
    const Graph graph({side, side}, {1, 1});
    state.counters["MB"] = static_cast<double>(GraphBytes(graph)) / 1e6;
    SetTiles(state, side);
}
BENCHMARK(BM_BuildGraph)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

std::vector<Vector2> RandomPositions(int side) {
    std::mt19937 random(42);
    // A tenth of the positions fall off the map, so the failure path is measured too.
    std::uniform_real_distribution<float> coordinate(-0.05f * side, 1.05f * side);
    std::vector<Vector2> positions(CONVERSIONS);
    for (Vector2& p : positions)
        p = {coordinate(random), coordinate(random)};
    return positions;
}

void BM_PositionToTileIndex(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Sandbox map(1, {side, side}, {1, 1}, TILES_PER_BLOCK, BLOCKS_PER_SECTION);
    const std::vector<Vector2> positions = RandomPositions(side);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Vector2& p : positions) {
            int index;
            map.PositionToTileIndex(p, index);
            sum += index;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * CONVERSIONS);
}
BENCHMARK(BM_PositionToTileIndex)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same conversion written out by hand, without the grid's checks of counts and sizes.
void BM_PositionToTileIndexInlined(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<Vector2> positions = RandomPositions(side);
    const Vector2 size{1, 1};
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Vector2& p : positions) {
            const float fx = std::floor(p.x / size.x);
            const float fy = std::floor(p.y / size.y);
            const int x = static_cast<int>(fx);
            const int y = static_cast<int>(fy);
            sum += (x >= 0 && y >= 0 && x < side && y < side) ? x + y * side : -1;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * CONVERSIONS);
}
BENCHMARK(BM_PositionToTileIndexInlined)->Arg(1000)->Unit(benchmark::kMillisecond);

// Flips the lock of 1,000 blocks spread over the map, then rebuilds the border once and hands it to the
// line-mesh renderer. Iterations alternate between unlocking them (a mesh of 1,000 blocks' lines) and
// locking them again (no mesh).
void BM_BorderRebuildAfterLocking(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Sandbox map(1, {side, side}, {1, 1}, TILES_PER_BLOCK, BLOCKS_PER_SECTION);
    const int stride = map.BlockNum() / LOCK_CHANGES;
    bool unlock = true;
    for (auto _ : state) {
        for (int i = 0; i < LOCK_CHANGES; ++i)
            map.SetBlockLocked(i * stride, !unlock);
        map.Update();
        benchmark::DoNotOptimize(map.BorderRenderer()->Mesh().Vertices.data());
        unlock = !unlock;
    }
    SetTiles(state, side);
    state.counters["blocks"] = map.BlockNum();
}
BENCHMARK(BM_BorderRebuildAfterLocking)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Keeps each benchmark's fastest time per iteration (the run a loaded machine disturbed least) so the
// growth can be printed after the table.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                const double ns = run.GetAdjustedRealTime() * ToNanoseconds(run.time_unit);
                auto [it, added] = nanoseconds.emplace(run.benchmark_name(), ns);
                if (!added)
                    it->second = std::min(it->second, ns);
            }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;

private:
    static double ToNanoseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1.0;
        }
    }
};

void PrintGrowth(const RecordingReporter& reporter, const std::string& name) {
    const auto small = reporter.nanoseconds.find(name + "/250");
    const auto large = reporter.nanoseconds.find(name + "/1000");
    if (small == reporter.nanoseconds.end() || large == reporter.nanoseconds.end())
        return;
    std::printf("%-30s 250 -> 1000 tiles per side: %8.3f ms -> %8.3f ms, x%.1f (tile count x16)\n",
                name.c_str(), small->second / 1e6, large->second / 1e6, large->second / small->second);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Orrin::LineMaterialBundle material;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintGrowth(reporter, "BM_BuildMap");
    PrintGrowth(reporter, "BM_BuildGraph");
    PrintGrowth(reporter, "BM_BorderRebuildAfterLocking");
    const auto build = reporter.nanoseconds.find("BM_BuildMap/1000");
    if (build != reporter.nanoseconds.end())
        std::printf(
            "%-30s 1000 x 1000: %.1f ms (target <= 60 ms), graph %.1f bytes per tile (target <= 64)\n",
            "BM_BuildMap", build->second / 1e6, GraphBytesPerTile(1000));
    Engine::PlayerLoop::RunFrame(0.0f);
    const auto map = reporter.nanoseconds.find("BM_PositionToTileIndex/1000");
    const auto inlined = reporter.nanoseconds.find("BM_PositionToTileIndexInlined/1000");
    if (map != reporter.nanoseconds.end() && inlined != reporter.nanoseconds.end())
        std::printf("%-30s %.2f ns per conversion, x%.2f of hand-inlined arithmetic\n",
                    "BM_PositionToTileIndex", map->second / CONVERSIONS, map->second / inlined->second);
    benchmark::Shutdown();
    return 0;
}
