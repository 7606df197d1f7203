/*
 * Compresses and expands whole files by handing two encoded paths to corlib's codec and turning
 * any status but SZ_OK into an exception that names both files. The size-limited Decode also
 * passes a progress callback, which reads its limit from a thread-local variable set just before
 * the call.
 */
#include "Corlib/Foundation/Lzma.h"

#include "Foundation/Diagnostics.h"
#include "Foundation/UTF8.h"

namespace Core {

void Lzma::Encode(const std::string& inFile, const std::string& outFile) {
    Encode(inFile, outFile, 5, 0x1000000, 3, 0, 2, 32, 2);
}

void Lzma::Encode(const std::string& inFile, const std::string& outFile, int32_t level, uint32_t dictSize,
                  int32_t lc, int32_t lp, int32_t pb, int32_t fb, int32_t numThreads) {
    // These own the path buffers, so they must stay in scope until the codec call has returned.
    auto in = Orrin::UTF8::Encode(inFile);
    auto out = Orrin::UTF8::Encode(outFile);
    auto status = static_cast<Status>(
        nvkLzma_EncodeFile(in.get(), out.get(), level, dictSize, lc, lp, pb, fb, numThreads, nullptr));
    if (status != Status::SZ_OK)
        Orrin::Diagnostics::RaiseException("压缩文件失败. inFile={0}, outFile={1}", inFile, outFile);
}

namespace {

// The codec's progress callback carries no context; a decode runs wholly on its calling thread, so the
// limit of the decode in progress is that thread's.
thread_local uint64_t outputLimit = 0;

// A nonzero result stops the codec. The comparison is strict: with a limit of 100, an outSize of
// 100 goes on and 101 stops.
int32_t StopPastOutputLimit(uint64_t, uint64_t outSize) {
    return outSize > outputLimit ? 1 : 0;
}

} // namespace

void Lzma::Decode(const std::string& inFile, const std::string& outFile) {
    auto in = Orrin::UTF8::Encode(inFile);
    auto out = Orrin::UTF8::Encode(outFile);
    auto status = static_cast<Status>(nvkLzma_DecodeFile(in.get(), out.get(), nullptr));
    if (status != Status::SZ_OK)
        Orrin::Diagnostics::RaiseException("解压文件失败. inFile={0}, outFile={1}", inFile, outFile);
}

void Lzma::Decode(const std::string& inFile, const std::string& outFile, uint64_t maxOutputSize) {
    auto in = Orrin::UTF8::Encode(inFile);
    auto out = Orrin::UTF8::Encode(outFile);
    // Must be set before the codec starts, since the callback compares against it. It keeps its
    // value afterwards, which the unlimited Decode never reads because it passes no callback.
    outputLimit = maxOutputSize;
    auto status = static_cast<Status>(nvkLzma_DecodeFile(in.get(), out.get(), &StopPastOutputLimit));
    if (status != Status::SZ_OK)
        Orrin::Diagnostics::RaiseException("解压文件失败. inFile={0}, outFile={1}", inFile, outFile);
}

} // namespace Core
