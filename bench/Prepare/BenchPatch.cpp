// Applying one 50 MB patch served from loopback - download, MD5, LZMA decode, unzip, copy - through the
// start-up process's own steps, against the same work done by curl, md5sum, xz, unzip and cp in sequence.

#include "Prepare/Prepare.h"

#include "Corlib/Corlib.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/External/ZipFile/ZipFile.h"
#include "Foundation/GameThreadQueue.h"
#include "Foundation/Hash.h"
#include "Foundation/PathUtil.h"

#include "Engine/Core/Application.h"
#include "Engine/Loop/Task.h"

#include "BestRunReporter.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 50 files of 1 MiB make 52,428,800 bytes. Both rows report throughput on this unpacked size, not
// on the size of the download.
constexpr int FILES = 50;
constexpr size_t FILE_SIZE = 1 << 20;

// Returns the status of std::system unchanged; 0 means that the command succeeded.
int Run(const std::string& command) {
    return std::system(command.c_str());
}

// The patch on disk and a loopback server for it, made once.
class Fixture {
public:
    // The order matters: the tree is packed, the zip compressed, the result hashed, and only then
    // served.
    Fixture() {
        root_ = fs::temp_directory_path() / ("orrin-bench-patch-" + std::to_string(getpid()));
        fs::create_directories(root_ / "tree");
        // Text-like content: LZMA has real work to do and the sizes stay near 50 MB.
        std::mt19937 random(7);
        std::string block(FILE_SIZE, ' ');
        for (int i = 0; i < FILES; ++i) {
            // The remainder is 0 to 19, so the letters run from 'a' to 't'. That is about 4.3 bits
            // of information in each 8-bit byte, which leaves LZMA something to squeeze out.
            for (auto& c : block)
                c = static_cast<char>('a' + random() % 20);
            std::ofstream(root_ / "tree" / ("file" + std::to_string(i) + ".dat"), std::ios::binary) << block;
        }
        // Stored leaves the zip's entries uncompressed, so the compression is left to the LZMA
        // pass.
        Orrin::ZipFile::Pack((root_ / "tree").string(), (root_ / "patch.zip").string(),
                             Orrin::CompressionMethod::Stored);
        // Writing to stdout keeps patch.zip and lets the result be called "patch", without a
        // suffix. The tools row names the same lzma format when it decodes.
        Run("xz --format=lzma -1 --stdout '" + (root_ / "patch.zip").string() + "' > '" +
            (root_ / "patch").string() + "'");
        // The hash covers the compressed file, because that is what gets downloaded.
        md5_ = Orrin::Hash::ComputeFileHex((root_ / "patch").string());
        // The root directory is served as "/", so "/patch" in Url() is the compressed file.
        server_.set_mount_point("/", root_.string());
        // Binding happens here and not on the thread, so port_ is set before Url() can be asked
        // for.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~Fixture() {
        // Stopping the server makes listen_after_bind return; without that, join would wait
        // forever. The files go last, when nothing serves them any more.
        server_.stop();
        thread_.join();
        fs::remove_all(root_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/patch"; }
    const std::string& Md5() const { return md5_; }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
    std::string md5_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Made on the first call, ahead of a row's timed loop, and kept for both rows, so they fetch the
// same file from the same server.
Fixture& Patch() {
    static Fixture fixture;
    return fixture;
}

// Resumes the step until it is done, updating the game thread queue after each resume so that work
// queued for this thread can go through.
void Drive(Engine::Task task) {
    while (!task.IsDone()) {
        task.Resume();
        Orrin::GameThreadQueue::Update();
    }
}

void BM_PatchThroughTheStartUpSteps(benchmark::State& state) {
    Fixture& patch = Patch();
    fs::path work = patch.Root() / "host";
    Orrin::GameThreadQueue::Init();
    Core::Corlib::Init(&Core::Vovu::Register);
    Core::FileSystem::Init();
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts without the files of the last one. The directories are made anew, so
        // they are also mounted anew.
        fs::remove_all(work);
        fs::create_directories(work / "cache");
        fs::create_directories(work / "local");
        Core::FileSystem::Mount((work / "cache").string(), "/cache", true, true);
        Core::FileSystem::Mount((work / "local").string(), "/local", true, true);
        auto prepare = Orrin::Prepare::CreateInstance();
        state.ResumeTiming();
        // Each step reads what the one before it wrote: patch, patch.zip, patch_dir, then assets.
        // Each must therefore be driven to its end before the next starts.
        Drive(prepare->RemoteReadFile(patch.Url(), "/cache/patch", patch.Md5()));
        Drive(prepare->Uncompress("/cache/patch", "/cache/patch.zip"));
        Drive(prepare->Unzip("/cache/patch.zip", "/cache/patch_dir"));
        Drive(prepare->CopyFiles("/cache/patch_dir", "/local/assets"));
        state.PauseTiming();
        Core::FileSystem::Unmount("/cache", true);
        Core::FileSystem::Unmount("/local", true);
        // The timer has to run again here, since the PauseTiming of the next round and the end of
        // the loop both expect a running timer.
        state.ResumeTiming();
    }
    Core::FileSystem::Shutdown();
    Core::Corlib::Shutdown();
    Orrin::GameThreadQueue::Shutdown();
    state.SetBytesProcessed(state.iterations() * FILES * static_cast<int64_t>(FILE_SIZE));
}

void BM_PatchThroughTheCommandLineTools(benchmark::State& state) {
    Fixture& patch = Patch();
    // A directory apart from the other row's "host", so neither row deletes the other's files.
    fs::path work = patch.Root() / "tools";
    std::string w = work.string();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(work);
        // This also creates the parent that curl writes into; unzip makes "dir" itself.
        fs::create_directories(work / "local");
        state.ResumeTiming();
        // "&&" stops the chain at the first tool that fails and passes its status on. The digest
        // goes to /dev/null, since only the work of hashing is wanted here.
        int rc = Run("curl -s -o '" + w + "/patch' '" + patch.Url() + "' && md5sum '" + w +
                     "/patch' > /dev/null && " + "xz -d --format=lzma --stdout '" + w + "/patch' > '" + w +
                     "/patch.zip' && " + "unzip -q -o '" + w + "/patch.zip' -d '" + w + "/dir' && cp -r '" +
                     w + "/dir/.' '" + w + "/local/'");
        if (rc != 0)
            state.SkipWithError("the command-line tools failed");
    }
    state.SetBytesProcessed(state.iterations() * FILES * static_cast<int64_t>(FILE_SIZE));
}

BENCHMARK(BM_PatchThroughTheStartUpSteps)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PatchThroughTheCommandLineTools)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    auto args = WithRepetitions(argc, argv, 3);
    // The count passed on is one less than the size of args, leaving out its last element.
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These are the names of the two functions registered above, so renaming one means changing it
    // here too.
    reporter.PrintRatio("BM_PatchThroughTheStartUpSteps", "BM_PatchThroughTheCommandLineTools", 1.1);
    benchmark::Shutdown();
    return 0;
}
