// The engine's hot paths: one frame over many script components, world-position reads down a deep
// hierarchy after its top moved, and instantiating a template. After the table it prints the cost per
// component against a plain loop of virtual calls, and the world read against the bare matrix products.

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Transform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Both the frame benchmark and its baseline make this many objects, so their times compare
// directly. main divides the frame time by it: a frame of 50,000 ns comes out as 5.00 ns per
// component.
constexpr int COMPONENTS = 10'000;
// Levels in the hierarchy, the root included. The baseline matches it with one root matrix and 9
// products.
constexpr int DEPTH = 10;

// Update is overridden with an empty body, so a frame over these components costs what the loop
// spends on reaching them. The type is also named by the string "Empty" in the JSON tree below,
// which must match the name given in ORRIN_DEFINE_OBJECT_TYPE.
class Empty : public MonoBehaviour {
    ORRIN_OBJECT_TYPE(Empty)

public:
    void Update() override {}
};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() {}
};
struct PlainDerived : Plain {
    // Makes the compiler assume memory was touched, so it cannot drop the call and leave the
    // baseline loop empty.
    void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameOfEmptyUpdates(benchmark::State& state) {
    PlayerLoop::Reset();
    // No fixed step in these frames: the frame is clocks, starts, updates, tasks and late updates.
    Time::set_fixedDeltaTime(1000.0f);
    std::vector<std::shared_ptr<GameObject>> objects;
    for (int i = 0; i < COMPONENTS; ++i) {
        auto go = GameObject::Create("o");
        go->AddComponent<Empty>();
        objects.push_back(go);
    }
    // One frame runs before the clock starts, so that work done once for new components, such as
    // their starts, is not counted in the frames below.
    PlayerLoop::RunFrame(0.016f);
    for (auto _ : state)
        PlayerLoop::RunFrame(0.016f);
    state.counters["components"] = COMPONENTS;
    objects.clear();
    PlayerLoop::Reset();
}
BENCHMARK(BM_FrameOfEmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_VirtualCallsBaseline(benchmark::State& state) {
    std::vector<std::shared_ptr<Plain>> objects;
    for (int i = 0; i < COMPONENTS; ++i)
        objects.push_back(std::make_shared<PlainDerived>());
    for (auto _ : state) {
        for (auto& o : objects)
            o->Update();
    }
}
BENCHMARK(BM_VirtualCallsBaseline)->Unit(benchmark::kMicrosecond);

void BM_WorldPositionAfterRootChange(benchmark::State& state) {
    PlayerLoop::Reset();
    std::vector<std::shared_ptr<GameObject>> chain;
    for (int i = 0; i < DEPTH; ++i) {
        auto go = GameObject::Create("level");
        auto t = go->get_transform();
        if (!chain.empty())
            t->SetParent(chain.back()->get_transform(), false);
        // The local values are set after parenting, so each level is one unit along, turned 10
        // degrees and scaled by 1.01 relative to the level above it.
        t->set_localPosition({1, 0, 0});
        t->set_localRotation(Quaternion::Euler(0, 10, 0));
        t->set_localScale({1.01f, 1.01f, 1.01f});
        chain.push_back(go);
    }
    auto root = chain.front()->get_transform();
    auto leaf = chain.back()->get_transform();
    float x = 0;
    for (auto _ : state) {
        // x grows with each pass, so the root gets a new position and the leaf's world position
        // has to follow it through the levels between.
        root->set_position({x, 0, 0});
        x += 0.001f;
        benchmark::DoNotOptimize(leaf->get_position());
    }
    chain.clear();
    PlayerLoop::Reset();
}
BENCHMARK(BM_WorldPositionAfterRootChange);

void BM_MatrixChainBaseline(benchmark::State& state) {
    Matrix4x4 local = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 10, 0), {1.01f, 1.01f, 1.01f});
    float x = 0;
    for (auto _ : state) {
        Matrix4x4 m = Matrix4x4::TRS({x, 0, 0}, Quaternion::Euler(0, 10, 0), {1.01f, 1.01f, 1.01f});
        for (int i = 1; i < DEPTH; ++i) {
            // Hides the value of local from the compiler. Otherwise it could work out the repeated
            // product ahead of the loop, and the baseline would no longer pay for 9
            // multiplications.
            benchmark::DoNotOptimize(local);
            m = m * local;
        }
        x += 0.001f;
        benchmark::DoNotOptimize(m.GetPosition());
    }
}
BENCHMARK(BM_MatrixChainBaseline);

nlohmann::json HundredObjectTree() {
    // A root, 9 children, each with 10 children: 100 objects, each with a script component.
    nlohmann::json root = {{"name", "Template"}, {"components", {{{"type", "Empty"}}}}};
    for (int i = 0; i < 9; ++i) {
        // nlohmann::json reads a brace list as an object when each element is a pair starting with
        // a string, and as an array otherwise. The extra outer braces therefore make components an
        // array of objects.
        nlohmann::json child = {
            {"name", "child" + std::to_string(i)},
            {"components", {{{"type", "Transform"}, {"localPosition", {i, 0, 0}}}, {{"type", "Empty"}}}}};
        // The children key does not exist at first: operator[] adds it as null and push_back turns
        // null into an array.
        for (int j = 0; j < 10; ++j)
            child["children"].push_back(
                {{"name", "leaf" + std::to_string(j)}, {"components", {{{"type", "Empty"}}}}});
        root["children"].push_back(child);
    }
    return root;
}

void BM_Instantiate100ObjectTemplate(benchmark::State& state) {
    PlayerLoop::Reset();
    // The tree names this component type only by string, so it is registered before the tree is
    // read.
    ComponentTypes::Register<Empty>();
    auto asset = TemplateFormat::Read(HundredObjectTree());
    for (auto _ : state) {
        auto clone = Object::Instantiate(asset);
        // Each clone is destroyed at once with the clock stopped. Clones do not pile up over the
        // passes, and only Instantiate is timed.
        state.PauseTiming();
        Object::DestroyImmediate(clone);
        state.ResumeTiming();
    }
    state.counters["objects"] = 100;
    PlayerLoop::Reset();
}
BENCHMARK(BM_Instantiate100ObjectTemplate)->Unit(benchmark::kMicrosecond);

// Prints the usual console table and keeps each benchmark's time per iteration under its full
// name, for the ratios in main. Aggregate rows are skipped, and with repetitions the last run
// overwrites the earlier ones.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() * ToNanoseconds(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;

private:
    // The adjusted time comes in the unit the benchmark was registered with: 250 in microseconds
    // becomes 250 * 1e3 = 250,000 ns. Nanoseconds fall to the default.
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

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Empty, "Empty", Engine::MonoBehaviour)

int main(int argc, char** argv) {
    Engine::LogCapture quiet;
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& ns = reporter.nanoseconds;
    std::printf("\n");
    // A command-line filter can leave a benchmark out. Without the count checks, operator[] would
    // insert a zero for it and the ratio would divide by that.
    if (ns.count("BM_FrameOfEmptyUpdates") && ns.count("BM_VirtualCallsBaseline"))
        std::printf("%-34s %.2f ns per component, x%.2f of a plain virtual-call loop\n",
                    "BM_FrameOfEmptyUpdates", ns["BM_FrameOfEmptyUpdates"] / COMPONENTS,
                    ns["BM_FrameOfEmptyUpdates"] / ns["BM_VirtualCallsBaseline"]);
    if (ns.count("BM_WorldPositionAfterRootChange") && ns.count("BM_MatrixChainBaseline"))
        std::printf("%-34s %.1f ns per read after a root move, x%.2f of the bare matrix chain\n",
                    "BM_WorldPositionAfterRootChange", ns["BM_WorldPositionAfterRootChange"],
                    ns["BM_WorldPositionAfterRootChange"] / ns["BM_MatrixChainBaseline"]);
    if (ns.count("BM_Instantiate100ObjectTemplate"))
        std::printf("%-34s %.2f us per object\n", "BM_Instantiate100ObjectTemplate",
                    ns["BM_Instantiate100ObjectTemplate"] / 100 / 1e3);
    benchmark::Shutdown();
    return 0;
}
