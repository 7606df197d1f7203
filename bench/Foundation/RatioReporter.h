#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by each measured benchmark's time divided by its baseline's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (measured, baseline) benchmark names.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            times_[run.run_name.function_name] = run.GetAdjustedRealTime();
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
