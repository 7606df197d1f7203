// Whole-file reads through a mounted archive, against the same reads with libzip directly and from a
// mounted plain directory: 2,000 files of 4 KB and one of 50 MB, stored and deflated. Prints the ratio of
// each source to libzip at the end.

#include "Corlib/FileSystem/FileSystem.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One iteration of a small benchmark reads all of these files: 2000 times 4096 is 8,192,000 bytes.
constexpr int SMALL_COUNT = 2000;
constexpr size_t SMALL_SIZE = 4096;
// 50 shifted left by 20 bits is 52,428,800 bytes.
constexpr size_t BIG_SIZE = 50u << 20;

// Text-like bytes that deflate about as well as scripts and configuration do.
std::string Content(size_t size, uint32_t seed) {
    static const char* words[] = {"local ",        "function ", "return ", "end\n", "self.",
                                  "value ",        "= ",        "then\n",  "if ",   "for i = 1, n do\n",
                                  "table.insert(", ") ",        "nil ",    "true ", "\"text\" "};
    // The generator is seeded by the caller, so the same seed gives the same bytes in every run.
    std::mt19937 random(seed);
    std::string out;
    // The loop can overshoot by one word and one number: at most 16 characters and 5 digits,
    // starting from size - 1, so 20 past the size. The spare 32 bytes avoid a reallocation, and
    // the resize below cuts the text to the exact length.
    out.reserve(size + 32);
    while (out.size() < size) {
        out += words[random() % std::size(words)];
        // About one word in seven is followed by a number below 100,000, which breaks up the
        // repetition of the few words.
        if (random() % 7 == 0)
            out += std::to_string(random() % 100000);
    }
    out.resize(size);
    return out;
}

// Serves the archive entries, the plain files and the reads alike, so all three sources agree on
// names; file 7 is "files/f7.lua".
std::string SmallName(int i) {
    return "files/f" + std::to_string(i) + ".lua";
}

void WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers those as well.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// Entries carry pointers to their content. libzip reads the buffers only when the archive is
// closed, so the strings must stay alive and unchanged until this function returns.
void MakeArchive(const std::string& path,
                 const std::vector<std::pair<std::string, const std::string*>>& entries, int32_t method) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open " + path);
    for (const auto& [name, content] : entries) {
        // The final 0 tells libzip not to free the buffer, which still belongs to the caller.
        zip_source_t* source = zip_source_buffer(archive, content->data(), content->size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        // A negative index means the entry was not added, and the compression call is then
        // skipped. The last 0 asks for the method's default level.
        if (index < 0 || zip_set_file_compression(archive, index, method, 0) != 0)
            throw std::runtime_error(zip_strerror(archive));
    }
    // The compressing and writing happen here, so a full disk or an unwritable path shows up at
    // this point and not when entries are added.
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));
}

// Builds the fixtures once and mounts them for the whole run.
struct Fixture {
    std::string root;
    std::map<int32_t, zip_t*> smallZips, bigZips;

    Fixture() {
        // The process id in the directory name keeps two runs at the same time from sharing files.
        root = (std::filesystem::temp_directory_path() / ("orrin-bench-fs-" + std::to_string(getpid())))
                   .string();
        std::vector<std::string> small;
        for (int i = 0; i < SMALL_COUNT; ++i)
            small.push_back(Content(SMALL_SIZE, static_cast<uint32_t>(i)));
        std::string big = Content(BIG_SIZE, 4242);

        // Holds pointers into `small`, which is already complete and does not grow again, so they
        // stay valid for both compression methods.
        std::vector<std::pair<std::string, const std::string*>> smallEntries;
        for (int i = 0; i < SMALL_COUNT; ++i) {
            smallEntries.emplace_back(SmallName(i), &small[i]);
            WriteFile(root + "/plain/" + SmallName(i), small[i]);
        }
        WriteFile(root + "/plain/big.bin", big);

        Core::FileSystem::Init();
        // The method number becomes part of each name: stored is 0 and deflated is 8, giving the
        // mounts /small0, /big0, /small8 and /big8. The benchmarks build the same names from their
        // method argument.
        for (int32_t method : {ZIP_CM_STORE, ZIP_CM_DEFLATE}) {
            std::string m = std::to_string(method);
            MakeArchive(root + "/small" + m + ".zip", smallEntries, method);
            MakeArchive(root + "/big" + m + ".zip", {{"big.bin", &big}}, method);
            Core::FileSystem::Mount(root + "/small" + m + ".zip", "/small" + m, false, false);
            Core::FileSystem::Mount(root + "/big" + m + ".zip", "/big" + m, false, false);
            int error = 0;
            // A second, separate handle on the same archive for the direct reads, opened after
            // MakeArchive has finished writing it. Both sides therefore start with the archive
            // already open.
            smallZips[method] = zip_open((root + "/small" + m + ".zip").c_str(), ZIP_RDONLY, &error);
            bigZips[method] = zip_open((root + "/big" + m + ".zip").c_str(), ZIP_RDONLY, &error);
        }
        Core::FileSystem::Mount(root + "/plain", "/plain", false, false);
    }
    // Nothing was changed through the read-only handles, so they are discarded, not closed with a
    // write. Handles and mounts go before the directory is deleted, and the error_code form keeps
    // a failed delete from throwing out of a destructor.
    ~Fixture() {
        for (auto& [method, archive] : smallZips)
            zip_discard(archive);
        for (auto& [method, archive] : bigZips)
            zip_discard(archive);
        Core::FileSystem::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

// Built on the first call and shared by all later ones. The benchmarks call it before their timed
// loop, so making the archives is not measured.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

// What a direct libzip reader does for one whole file: look the entry up, size the buffer, read it.
std::vector<uint8_t> LibzipRead(zip_t* archive, const std::string& name) {
    zip_stat_t st;
    if (zip_stat(archive, name.c_str(), 0, &st) != 0)
        throw std::runtime_error("zip_stat " + name);
    // st.size is the uncompressed length, so the buffer fits the whole file for either method.
    std::vector<uint8_t> bytes(st.size);
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    // A short read counts as a failure, as a part of a file would look like a fast read.
    if (!file || zip_fread(file, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        throw std::runtime_error("zip_fread " + name);
    zip_fclose(file);
    return bytes;
}

// Stops the run on a read that gave no value, so a missing file cannot pass as a quick one.
void Check(const std::optional<std::vector<uint8_t>>& bytes) {
    if (!bytes)
        throw std::runtime_error("read failed");
    benchmark::DoNotOptimize(bytes->data());
}

// The fixture is called only for its mounts. Building each path is inside the timed loop, as
// building the entry name is in SmallLibzip.
void SmallMounted(benchmark::State& state, int32_t method) {
    TheFixture();
    std::string mount = "/small" + std::to_string(method) + "/";
    for (auto _ : state)
        for (int i = 0; i < SMALL_COUNT; ++i)
            Check(Core::FileSystem::Read(mount + SmallName(i)));
    state.SetBytesProcessed(state.iterations() * SMALL_COUNT * SMALL_SIZE);
}

void SmallLibzip(benchmark::State& state, int32_t method) {
    // Only the two methods the fixture filled in are registered in main, so the lookup finds an
    // open handle.
    zip_t* archive = TheFixture().smallZips[method];
    for (auto _ : state)
        for (int i = 0; i < SMALL_COUNT; ++i)
            benchmark::DoNotOptimize(LibzipRead(archive, SmallName(i)).data());
    state.SetBytesProcessed(state.iterations() * SMALL_COUNT * SMALL_SIZE);
}

// Takes no method, since plain files are not compressed; its single result is set against both the
// stored and the deflated libzip times.
void SmallPlain(benchmark::State& state) {
    TheFixture();
    for (auto _ : state)
        for (int i = 0; i < SMALL_COUNT; ++i)
            Check(Core::FileSystem::Read("/plain/" + SmallName(i)));
    state.SetBytesProcessed(state.iterations() * SMALL_COUNT * SMALL_SIZE);
}

void BigMounted(benchmark::State& state, int32_t method) {
    TheFixture();
    std::string path = "/big" + std::to_string(method) + "/big.bin";
    for (auto _ : state)
        Check(Core::FileSystem::Read(path));
    state.SetBytesProcessed(state.iterations() * BIG_SIZE);
}

void BigLibzip(benchmark::State& state, int32_t method) {
    zip_t* archive = TheFixture().bigZips[method];
    for (auto _ : state)
        benchmark::DoNotOptimize(LibzipRead(archive, "big.bin").data());
    state.SetBytesProcessed(state.iterations() * BIG_SIZE);
}

void BigPlain(benchmark::State& state) {
    TheFixture();
    for (auto _ : state)
        Check(Core::FileSystem::Read("/plain/big.bin"));
    state.SetBytesProcessed(state.iterations() * BIG_SIZE);
}

// Keeps each run's time per iteration so the ratios can be printed after the console report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The fastest of the repetitions when there are several, else the one run: on a shared machine
        // the fastest is the one least disturbed by neighbours.
        for (const auto& run : runs) {
            // The run name lacks the suffix that the console adds to aggregates, so the minimum
            // and the single repetitions share one key.
            std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                fastest_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times_[name] = run.GetAdjustedRealTime();
        }
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nRatios to libzip (fastest time per iteration; target: mounted archive <= 1.10):\n");
        for (const char* size : {"small", "big"})
            for (const char* method : {"stored", "deflated"}) {
                std::string tag = std::string(size) + "/" + method;
                // These names must match the ones main registers, for example
                // "small/stored/libzip". If mounted takes 11 ms and libzip 10 ms, the line shows
                // 1.100.
                double libzip = Find(tag + "/libzip");
                double mounted = Find(tag + "/mounted");
                double plain = Find(std::string(size) + "/plain");
                // Find gives 0 for a benchmark that did not run, such as one filtered out. Without
                // both main times the line is left out; without the plain one its ratio prints as
                // 0.000.
                if (libzip > 0 && mounted > 0)
                    std::printf("  %-16s mounted archive %.3f   plain directory %.3f\n", tag.c_str(),
                                mounted / libzip, plain > 0 ? plain / libzip : 0.0);
            }
    }

private:
    // Prefers the minimum over repetitions. With a single repetition there is no aggregate, and
    // the time of that run is used.
    double Find(const std::string& name) const {
        if (auto it = fastest_.find(name); it != fastest_.end())
            return it->second;
        auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> fastest_;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<benchmark::internal::Benchmark*> registered;
    for (auto [method, tag] : {std::pair{ZIP_CM_STORE, "stored"}, std::pair{ZIP_CM_DEFLATE, "deflated"}}) {
        std::string s = tag;
        registered.push_back(
            benchmark::RegisterBenchmark(("small/" + s + "/mounted").c_str(), SmallMounted, method));
        registered.push_back(
            benchmark::RegisterBenchmark(("small/" + s + "/libzip").c_str(), SmallLibzip, method));
        registered.push_back(
            benchmark::RegisterBenchmark(("big/" + s + "/mounted").c_str(), BigMounted, method));
        registered.push_back(
            benchmark::RegisterBenchmark(("big/" + s + "/libzip").c_str(), BigLibzip, method));
    }
    registered.push_back(benchmark::RegisterBenchmark("small/plain", SmallPlain));
    registered.push_back(benchmark::RegisterBenchmark("big/plain", BigPlain));
    // Several repetitions in random order by default, ranked by the fastest: the machine is shared, and a
    // single pass in a fixed order lets a neighbour's load fall on one side of a ratio.
    for (auto* b : registered)
        b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", [](const std::vector<double>& v) {
            // The name "min" given to this statistic is the one ReportRuns looks for.
            return *std::min_element(v.begin(), v.end());
        });
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5",
                interleave = "--benchmark_enable_random_interleaving=true";
    // The defaults go right after the program name, ahead of the user's own flags, so a repetition
    // count given on the command line is parsed later and wins. The array points into the two
    // strings, which must therefore live on through Initialize.
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
