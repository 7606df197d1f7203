// Destroying scenes: many siblings destroyed one by one (each its own Destroy, all taken away at the end
// of one frame) against destroying their common root, with 1k, 10k and 100k siblings, under a parent and
// at the top of the scene. After the table it prints each one-by-one row against destroying the root.

#include "BestRunReporter.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

std::vector<std::shared_ptr<GameObject>> MakeSiblings(const std::shared_ptr<GameObject>& parent, int count) {
    std::vector<std::shared_ptr<GameObject>> siblings;
    siblings.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto go = GameObject::Create("child");
        if (parent)
            go->get_transform()->SetParent(parent->get_transform(), false);
        siblings.push_back(std::move(go));
    }
    return siblings;
}

// Destroys each child in sibling order, as a script walking its list would.
void BM_DestroySiblingsOneByOne(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto root = GameObject::Create("root");
        auto siblings = MakeSiblings(root, count);
        state.ResumeTiming();
        for (auto& go : siblings)
            Object::Destroy(go);
        PlayerLoop::RunFrame(0.0f);
        state.PauseTiming();
        siblings.clear();
        Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_DestroySiblingsRoot(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto root = GameObject::Create("root");
        auto siblings = MakeSiblings(root, count);
        state.ResumeTiming();
        Object::Destroy(root);
        PlayerLoop::RunFrame(0.0f);
        state.PauseTiming();
        siblings.clear();
        root.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

// The same siblings at the top of the scene, destroyed one by one.
void BM_DestroyTopLevelOneByOne(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto siblings = MakeSiblings(nullptr, count);
        state.ResumeTiming();
        for (auto& go : siblings)
            Object::Destroy(go);
        PlayerLoop::RunFrame(0.0f);
        state.PauseTiming();
        siblings.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

// DestroyImmediate of each child, last to first, so no frame runs in between.
void BM_DestroyImmediateSiblingsBackwards(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto root = GameObject::Create("root");
        auto siblings = MakeSiblings(root, count);
        state.ResumeTiming();
        for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
            Object::DestroyImmediate(*it);
        state.PauseTiming();
        siblings.clear();
        Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

#define SIBLING_ROWS(name)                                                                                   \
    BENCHMARK(name)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)
SIBLING_ROWS(BM_DestroySiblingsOneByOne);
SIBLING_ROWS(BM_DestroySiblingsRoot);
SIBLING_ROWS(BM_DestroyTopLevelOneByOne);
SIBLING_ROWS(BM_DestroyImmediateSiblingsBackwards);

// The fastest run of each row, its arguments included in the name.
class RowReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            auto [it, added] = best.emplace(run.benchmark_name(), run.GetAdjustedRealTime());
            if (!added)
                it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> best;
};

} // namespace

int main(int argc, char** argv) {
    LogCapture quiet;
    auto args = WithRepetitions(argc, argv, 3);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* size : {"1000", "10000", "100000"}) {
        const auto root = reporter.best.find(std::string("BM_DestroySiblingsRoot/") + size);
        if (root == reporter.best.end())
            continue;
        for (const char* row : {"BM_DestroySiblingsOneByOne", "BM_DestroyTopLevelOneByOne",
                                "BM_DestroyImmediateSiblingsBackwards"}) {
            const auto measured = reporter.best.find(std::string(row) + "/" + size);
            if (measured != reporter.best.end())
                std::printf(
                    "ratio %s/%s / BM_DestroySiblingsRoot/%s = %.2f (%.2f ms against %.2f ms, target <= 2)\n",
                    row, size, size, measured->second / root->second, measured->second, root->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
