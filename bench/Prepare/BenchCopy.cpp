// The copy step of a patch - a 200 MB tree of 2,000 files moved from the unpacked patch into the local
// assets - through the start-up process's own step, against `cp -r` of the same tree run as a process.
// Both read a source the page cache holds and write into an emptied destination on the same file system.
// A second pair adds what makes the copy durable: the step's flush of the file system, and `sync -f`
// after `cp -r`.

#include "Prepare/Prepare.h"
#include "Prepare/ReplacingFile.h"

#include "Corlib/Corlib.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Loop/Task.h"

#include "BestRunReporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 20 directories of 100 files of 102,400 bytes make 204,800,000 bytes. The check after the loop in
// CopyStep names the last file by number, so it has to follow any change of these counts.
constexpr int DIRECTORIES = 20;
constexpr int FILES_PER_DIRECTORY = 100;
constexpr size_t FILE_SIZE = 100 * 1024;
// The first factor is widened to 64 bits, so the product is not computed in int.
constexpr int64_t TOTAL = int64_t{DIRECTORIES} * FILES_PER_DIRECTORY * FILE_SIZE;

// The unpacked patch, written once for every row.
class Tree {
public:
    Tree() {
        // The process id keeps the trees of two simultaneous runs apart.
        root_ = fs::temp_directory_path() / ("orrin-bench-copy-" + std::to_string(getpid()));
        // A fixed seed writes the same bytes on every run.
        std::mt19937 random(11);
        std::string block(FILE_SIZE, ' ');
        for (int d = 0; d < DIRECTORIES; ++d) {
            fs::path dir = root_ / "cache" / "patch_dir" / ("bundle" + std::to_string(d));
            fs::create_directories(dir);
            for (int f = 0; f < FILES_PER_DIRECTORY; ++f) {
                // The generator carries on from file to file, so the block gets fresh bytes each
                // time instead of repeating one content.
                for (auto& c : block)
                    c = static_cast<char>(random());
                // The temporary stream closes at the end of this statement, which hands its
                // buffered bytes to the system before the next file starts.
                std::ofstream(dir / ("asset" + std::to_string(f) + ".ab"), std::ios::binary) << block;
            }
        }
    }
    // Also takes away "local" and "tools", which the rows write under the same root.
    ~Tree() { fs::remove_all(root_); }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// The tree is written on the first call. Both row functions call this ahead of their loops, so
// that cost stays out of the timings.
Tree& Patch() {
    static Tree tree;
    return tree;
}

// Runs a step to its end on this thread. The queue is updated after each resume, so work posted to
// the game thread can run while the task waits for it. GameThreadQueue::Init has to come first.
void Drive(Engine::Task task) {
    while (!task.IsDone()) {
        task.Resume();
        Orrin::GameThreadQueue::Update();
    }
}

void CopyStep(benchmark::State& state, bool flush) {
    const fs::path& root = Patch().Root();
    // The real directory is made before it is mounted as "/local" below.
    fs::create_directories(root / "local");
    Orrin::GameThreadQueue::Init();
    Core::Corlib::Init(&Core::Vovu::Register);
    Core::FileSystem::Init();
    Core::FileSystem::Mount((root / "cache").string(), "/cache", true, true);
    Core::FileSystem::Mount((root / "local").string(), "/local", true, true);
    auto prepare = Orrin::Prepare::CreateInstance();
    for (auto _ : state) {
        // Deleting the previous round's copy is not timed. On the first round there is nothing to
        // delete, which remove_all accepts.
        state.PauseTiming();
        fs::remove_all(root / "local" / "assets");
        state.ResumeTiming();
        // Drive returns only when the task is done, so the whole copy falls inside the timed span.
        Drive(prepare->CopyFiles("/cache/patch_dir", "/local/assets"));
        // The flush is timed too, and it takes the real path, not the mounted one.
        if (flush)
            Orrin::ReplacingFile::Flush((root / "local").string());
    }
    if (!fs::exists(root / "local" / "assets" / "bundle19" / "asset99.ab"))
        state.SkipWithError("the copy step left files out");
    // Teardown runs in the reverse order of the set-up: mounts, file system, Corlib, queue.
    Core::FileSystem::Unmount("/cache", true);
    Core::FileSystem::Unmount("/local", true);
    Core::FileSystem::Shutdown();
    Core::Corlib::Shutdown();
    Orrin::GameThreadQueue::Shutdown();
    state.SetBytesProcessed(state.iterations() * TOTAL);
}

void CpR(benchmark::State& state, bool flush) {
    const fs::path& root = Patch().Root();
    const std::string source = (root / "cache" / "patch_dir").string();
    const std::string dest = (root / "tools").string();
    // The "/." after the source copies the contents of patch_dir, so bundle0 lands directly in the
    // destination. With "&&", sync runs only after a successful copy, and a failure of either
    // gives a non-zero status.
    const std::string command =
        "cp -r '" + source + "/.' '" + dest + "/'" + (flush ? " && sync -f '" + dest + "'" : "");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dest);
        fs::create_directories(dest);
        state.ResumeTiming();
        // The time includes starting the shell and the tools.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp -r failed");
    }
    state.SetBytesProcessed(state.iterations() * TOTAL);
}

} // namespace

int main(int argc, char** argv) {
    // The lambda fixes the flush argument. The same name is passed to PrintRatio below, so the two
    // must change together.
    benchmark::RegisterBenchmark("BM_PatchCopyStep_200MB", [](benchmark::State& s) { CopyStep(s, false); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_CpR_200MB", [](benchmark::State& s) { CpR(s, false); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_PatchCopyStepFlushed_200MB",
                                 [](benchmark::State& s) { CopyStep(s, true); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_CpRSynced_200MB", [](benchmark::State& s) { CpR(s, true); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    auto args = WithRepetitions(argc, argv, 3);
    // The last element of args is left out of the count.
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_PatchCopyStep_200MB", "BM_CpR_200MB", 1.5);
    reporter.PrintRatio("BM_PatchCopyStepFlushed_200MB", "BM_CpRSynced_200MB",
                        "both made durable; target <= 1.50");
    benchmark::Shutdown();
    return 0;
}
