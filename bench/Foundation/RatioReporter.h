#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by each measured benchmark's time divided by its baseline's. The machine is
// shared, so each side counts its fastest repetition and the repetitions of the two are interleaved
// (see WithRepetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (measured, baseline) benchmark names.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            auto [it, added] = times_.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!added && run.GetAdjustedRealTime() < it->second)
                it->second = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(double target) const {
        for (const auto& [measured, baseline] : pairs_) {
            auto m = times_.find(measured), b = times_.find(baseline);
            if (m == times_.end() || b == times_.end() || b->second <= 0)
                continue;
            double ratio = m->second / b->second;
            std::printf("ratio %s / %s = %.3f (target <= %.2f)\n", measured.c_str(), baseline.c_str(), ratio,
                        target);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;

    std::map<std::string, double> times_;
};

// The arguments with repetitions and random interleaving added, unless the caller chose them.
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
