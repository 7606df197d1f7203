// The LZMA codec through the host's wrapper over corlib: a file decoded into another, with the memory limit
// of the codec and the output limit that the patch step passes.
#include "FuzzInput.h"

#include "Corlib/CorlibLibrary.h"
#include "Corlib/Foundation/Lzma.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
fs::path sandbox;
constexpr uint64_t MAX_OUTPUT = 16u << 20;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sandbox = OrrinFuzz::MakeSandbox("orrin-fuzz-lzma");
    // The codec lives in corlib's framework, started here as the host's start-up does; loading corlib before
    // the first input also makes its coverage count from the start.
    auto init = reinterpret_cast<int32_t (*)()>(Core::CorlibLibrary::Symbol("nvkFrameworkInit"));
    if (init() == 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string in = (sandbox / "in.lzma").string();
    std::string out = (sandbox / "out.zip").string();
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    OrrinFuzz::Refusable([&] { Core::Lzma::Decode(in, out, MAX_OUTPUT); });
    std::error_code error;
    if (fs::file_size(out, error) > MAX_OUTPUT && !error) {
        std::fprintf(stderr, "decoded output passed its limit\n");
        std::abort();
    }
    fs::remove(out, error);
    return 0;
}
