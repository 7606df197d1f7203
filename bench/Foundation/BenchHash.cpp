/*
 * Times a hash of a 100 MB file computed in this process against the md5sum command run on the
 * same file. Both benchmarks share one lazily created file, and main touches it first so that
 * writing it is never timed. Before any timing, main compares the two digests and exits with 1 if
 * they differ, since a ratio between different results would mean nothing.
 */
#include "BestRunReporter.h"
#include "Foundation/Hash.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A 100 MB file of random bytes in the temporary directory, removed at exit.
class BigFile {
public:
    BigFile() {
        path_ = (std::filesystem::temp_directory_path() /
                 ("orrin-bench-hash-" + std::to_string(getpid()) + ".bin"))
                    .string();
        std::ofstream out(path_, std::ios::binary);
        std::mt19937_64 random(5);
        // 131,072 words of 8 bytes make 1 MiB, and 100 such blocks give the 100 * 1024 * 1024
        // bytes that both benchmarks report per iteration. Change the sizes together.
        std::vector<uint64_t> block(1 << 17);
        for (int i = 0; i < 100; ++i) {
            for (auto& word : block)
                word = random();
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size() * 8));
        }
    }
    ~BigFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const BigFile& File() {
    static const BigFile file;
    return file;
}

std::string Md5sum(const std::string& path) {
    // The pipe is closed when the function returns, which waits for the child, so process start
    // and exit count in the measured time.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(("md5sum '" + path + "'").c_str(), "r"), &pclose);
    char out[33] = {};
    // Only the 32 hex digits before the file name are read; a shorter output gives an empty
    // string.
    if (!pipe || std::fread(out, 1, 32, pipe.get()) != 32)
        return {};
    return std::string(out, 32);
}

void BM_HashComputeFile(benchmark::State& state) {
    for (auto _ : state) {
        auto hex = Orrin::Hash::ComputeFileHex(File().Path());
        benchmark::DoNotOptimize(hex);
    }
    state.SetBytesProcessed(state.iterations() * 100 * 1024 * 1024);
}

void BM_Md5sum(benchmark::State& state) {
    for (auto _ : state) {
        auto hex = Md5sum(File().Path());
        benchmark::DoNotOptimize(hex);
    }
    state.SetBytesProcessed(state.iterations() * 100 * 1024 * 1024);
}

BENCHMARK(BM_HashComputeFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Md5sum)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    auto args = WithRepetitions(argc, argv, 3);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    const std::string& path = File().Path();
    if (Orrin::Hash::ComputeFileHex(path) != Md5sum(path)) {
        std::fprintf(stderr, "the digests differ\n");
        return 1;
    }
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_HashComputeFile", "BM_Md5sum", 1.1);
    benchmark::Shutdown();
}
