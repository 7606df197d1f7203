/*
 * Times loading a table document of about 5 MB into Orrin's Dbase against two nlohmann parses of
 * the same text, and separately times saving the loaded table back to text. The text is built
 * once, on the first call of Document, and main makes that call before the benchmarks run. The two
 * ratios printed at the end compare the Dbase load with each nlohmann variant, while saving has no
 * counterpart.
 */
#include "BestRunReporter.h"
#include "Foundation/External/Json/Json.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A table document of about 5 MB: a header and rows of mixed cells, as the table tools write them.
std::string MakeTableDocument() {
    // The fixed seed repeats the same number sequence on every run, which keeps results
    // comparable.
    std::mt19937 random(11);
    std::string text =
        "{\n  \"name\":\"items\",\n  \"columns\":[\"id\",\"name\",\"price\",\"count\",\"tags\",\"enabled\","
        "\"note\"],\n  \"rows\":[";
    // The size is tested before each row, so the text passes 5 MiB by less than one row plus the
    // closing brackets.
    for (int row = 0; text.size() < 5 * 1024 * 1024; ++row) {
        if (row > 0)
            text += ",";
        // A draw of 12345 becomes the price 123.450000, as to_string writes six decimals. Counts
        // can exceed 2147483647, so a reader needs more than a signed 32-bit integer for them.
        text += "\n    {\"id\":" + std::to_string(100000 + row) + ",\"name\":\"物品 " + std::to_string(row) +
                "\",\"price\":" + std::to_string(random() % 100000 / 100.0) +
                ",\"count\":" + std::to_string(random() % 5000000000ULL) + ",\"tags\":[\"t" +
                std::to_string(random() % 10) + "\",\"u" + std::to_string(random() % 7) +
                "\"],\"enabled\":" + (random() % 2 ? "true" : "false") + ",\"note\":null}";
    }
    text += "\n  ]\n}";
    return text;
}

// The document is generated into a temporary file and read back, as a loaded file would be.
const std::string& Document() {
    static const std::string text = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("orrin-bench-json-" + std::to_string(getpid()) + ".json");
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before it is read back.
        std::ofstream(path, std::ios::binary) << MakeTableDocument();
        std::string read = Orrin::Json::ReadText(path.string());
        std::filesystem::remove(path);
        return read;
    }();
    return text;
}

void BM_JsonLoadDbase(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto db = Orrin::Json::LoadFrom<Orrin::Dbase>(text);
        benchmark::DoNotOptimize(db);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannOrderedParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto doc = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_JsonSavePretty(benchmark::State& state) {
    // Loaded once outside the loop, so only the saving is timed.
    auto db = Orrin::Json::LoadFrom<Orrin::Dbase>(Document());
    for (auto _ : state) {
        auto text = Orrin::Json::SaveTo(db, false);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_JsonLoadDbase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannOrderedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonSavePretty)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    auto args = WithRepetitions(argc, argv, 5);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    BestRunReporter reporter;
    // Besides printing the size, this call generates the document, which would otherwise happen
    // inside the first benchmark that asks for it.
    std::printf("document: %zu bytes\n", Document().size());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_JsonLoadDbase", "BM_NlohmannOrderedParse", 1.0);
    reporter.PrintRatio("BM_JsonLoadDbase", "BM_NlohmannParse", 1.5);
    benchmark::Shutdown();
}
