/*
 * Times four benchmarks that each make 1000 lookups per iteration, so the times within a pair
 * divide directly. Containers and boxed string keys are built before the timed loops and stay out
 * of the figures. main runs them through a reporter that stores times by function name while the
 * table prints, and asks it for two ratios once the run is over.
 */
#include "Runtime/Dictionary.h"
#include "Runtime/List.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The containers the scripts share against the plain standard containers they are built on, and the
// by-name calls the script bridge makes against direct calls.

namespace {

constexpr int KEYS = 1000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < KEYS; ++i)
        keys.push_back("key_" + std::to_string(i));
    return keys;
}

void DictionaryGet(benchmark::State& state) {
    auto keys = Keys();
    auto d = Runtime::Dictionary::Create<std::string, int32_t>();
    std::vector<Runtime::Value> boxedKeys;
    for (int i = 0; i < KEYS; ++i) {
        d->Set(keys[i], i);
        // Boxed ahead of the loop, so the timing covers lookup by a Value but not making 1000
        // Values from strings.
        boxedKeys.emplace_back(keys[i]);
    }
    for (auto _ : state) {
        for (const auto& k : boxedKeys)
            benchmark::DoNotOptimize(d->Get(k));
    }
}
BENCHMARK(DictionaryGet);

void UnorderedMapGet(benchmark::State& state) {
    auto keys = Keys();
    std::unordered_map<std::string, int32_t> map;
    for (int i = 0; i < KEYS; ++i)
        map[keys[i]] = i;
    for (auto _ : state) {
        for (const auto& k : keys)
            benchmark::DoNotOptimize(map.at(k));
    }
}
BENCHMARK(UnorderedMapGet);

void ListGetByName(benchmark::State& state) {
    auto list = Runtime::List::Create<int32_t>();
    for (int i = 0; i < KEYS; ++i)
        list->Add(i);
    Runtime::Value self(list);
    std::vector<Runtime::Value> arguments{Runtime::Value(0)};
    for (auto _ : state) {
        for (int i = 0; i < KEYS; ++i) {
            // Boxing the index is part of the measured call; the vector is reused, so its
            // allocation is not.
            arguments[0] = Runtime::Value(i);
            benchmark::DoNotOptimize(Runtime::Type::InvokeMember("get_Item", self, arguments));
        }
    }
}
BENCHMARK(ListGetByName);

void ListGetDirect(benchmark::State& state) {
    auto list = Runtime::List::Create<int32_t>();
    for (int i = 0; i < KEYS; ++i)
        list->Add(i);
    for (auto _ : state) {
        for (int i = 0; i < KEYS; ++i)
            benchmark::DoNotOptimize(list->Get(i));
    }
}
BENCHMARK(ListGetDirect);

// The console report, then each measured time over its baseline's.
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        // The base class prints the table; without this call only the ratios would appear.
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints nothing if either name has no time, as when a filter skips it, or if the baseline is
    // not positive, which keeps the division defined. Times of 30 and 10 print 3.00.
    void Print(const char* measured, const char* baseline) const {
        auto m = times_.find(measured);
        auto b = times_.find(baseline);
        if (m != times_.end() && b != times_.end() && b->second > 0)
            std::printf("ratio %s / %s = %.2f\n", measured, baseline, m->second / b->second);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Names must match the benchmark functions, the keys of times_; a mismatch drops the ratio
    // silently.
    reporter.Print("DictionaryGet", "UnorderedMapGet");
    reporter.Print("ListGetByName", "ListGetDirect");
    benchmark::Shutdown();
}
