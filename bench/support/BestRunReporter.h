#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console report, keeping each benchmark's fastest run for the ratios printed after it. The machine is
// shared: the fastest run is the one a neighbour's load disturbed least.
class BestRunReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            auto [it, added] = best_.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!added)
                it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "ratio <measured> / <baseline> = r (<note>)" when both ran.
    void PrintRatio(const std::string& measured, const std::string& baseline, const std::string& note) const {
        auto m = best_.find(measured), b = best_.find(baseline);
        if (m == best_.end() || b == best_.end() || b->second <= 0)
            return;
        std::printf("ratio %s / %s = %.3f (%s)\n", measured.c_str(), baseline.c_str(), m->second / b->second,
                    note.c_str());
    }
    void PrintRatio(const std::string& measured, const std::string& baseline, double target) const {
        char note[32];
        std::snprintf(note, sizeof note, "target <= %.2f", target);
        PrintRatio(measured, baseline, std::string(note));
    }

private:
    std::map<std::string, double> best_;
};

// The arguments with repetitions and random interleaving added, unless the caller chose repetitions.
inline std::vector<char*> WithRepetitions(int argc, char** argv, int repetitions) {
    static std::string repeat, interleave = "--benchmark_enable_random_interleaving=true";
    repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::vector<char*> args(argv, argv + argc);
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
        chosen = chosen || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!chosen) {
        args.push_back(repeat.data());
        args.push_back(interleave.data());
    }
    args.push_back(nullptr);
    return args;
}
