// The zip wrapper over an archive file: open, list, read every entry whole, in part and as a stream, then
// Unpack into a sandbox. Nothing may land outside the target directory and no symlink may appear.
#include "FuzzInput.h"

#include "Foundation/External/ZipFile/ZipFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Orrin;
namespace fs = std::filesystem;

namespace {

fs::path sandbox;

[[noreturn]] void Escaped(const fs::path& path, const char* what) {
    std::fprintf(stderr, "unpack escaped its target: %s %s\n", what, path.c_str());
    std::abort();
}

// Everything under the sandbox is the archive, the target's ancestors, or inside the target.
void CheckSandbox(const fs::path& archive, const fs::path& target) {
    for (auto it = fs::recursive_directory_iterator(sandbox); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path& path = it->path();
        if (it->is_symlink())
            Escaped(path, "symlink");
        if (path == archive)
            continue;
        auto relative = path.lexically_relative(target);
        bool inside = !relative.empty() && *relative.begin() != "..";
        bool ancestor = target.string().starts_with(path.string() + "/");
        if (!inside && !ancestor)
            Escaped(path, "outside");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sandbox = OrrinFuzz::MakeSandbox("orrin-fuzz-zip");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fs::path archive = sandbox / "in.zip";
    fs::path work = sandbox / "work";
    fs::path target = work / "a" / "b" / "out";
    fs::remove_all(work);
    fs::create_directories(target.parent_path());
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    OrrinFuzz::Refusable([&] {
        auto zipFile = ZipFile::OpenRead(archive.string());
        zipFile->GetFiles(nullptr, true);
        zipFile->GetDirectories(nullptr, true, true);
        std::vector<uint8_t> part(64);
        for (const auto& entry : zipFile->FileEntries()) {
            OrrinFuzz::Refusable([&] { zipFile->ReadFile(entry); });
            OrrinFuzz::Refusable(
                [&] { zipFile->ReadFile(entry, part, 0, static_cast<int32_t>(part.size())); });
            OrrinFuzz::Refusable([&] {
                auto stream = zipFile->GetReadStream(entry);
                uint8_t chunk[4096];
                while (stream && stream->Read(chunk, sizeof chunk) > 0) {
                }
            });
        }
    });
    OrrinFuzz::Refusable([&] { ZipFile::Unpack(archive.string(), target.string()); });
    CheckSandbox(archive, target);
    return 0;
}
